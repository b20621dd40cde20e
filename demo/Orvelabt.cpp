// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Orvelabt.h"

#include "DemoResources.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent *AOwner) : TForm(AOwner) {
  // The form's path lies in these resources, so registration comes before the load.
  InitDemoResources();
  LoadForm(QStringLiteral(":/demo/Orvelabt.form"));
}

void TAboutBox::FormCreate(TObject *) {
  // Lines end in "\n\r"; a caption shows "&&" as one ampersand.
  Comments->SetCaption(QStringLiteral(
      "TOrvelPanel labels every control on it with the control's own hint, so a form needs no "
      "label controls.\n\r\n\r"
      "Built for C++ and Qt by the Orvel Panel authors.\n\r\n\r"
      "Use, copy && change it freely."));
}
