// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The demo's About box: the program's name, version, copyright and a notice.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TAboutBox : public TForm {
  Q_OBJECT
  Q_PROPERTY(TPanel *Panel1 MEMBER Panel1 STORED false)
  Q_PROPERTY(TImage *ProgramIcon MEMBER ProgramIcon STORED false)
  Q_PROPERTY(TLabel *ProductName MEMBER ProductName STORED false)
  Q_PROPERTY(TLabel *Version MEMBER Version STORED false)
  Q_PROPERTY(TLabel *Copyright MEMBER Copyright STORED false)
  Q_PROPERTY(TLabel *Comments MEMBER Comments STORED false)
  Q_PROPERTY(TBitBtn *OKButton MEMBER OKButton STORED false)
public:
  // Builds the box from its stored form, which runs FormCreate.
  explicit TAboutBox(TComponent *AOwner);

  TPanel *Panel1 = nullptr;
  TImage *ProgramIcon = nullptr;
  TLabel *ProductName = nullptr;
  TLabel *Version = nullptr;
  TLabel *Copyright = nullptr;
  TLabel *Comments = nullptr;
  TBitBtn *OKButton = nullptr;

public Q_SLOTS:
  void FormCreate(TObject *Sender);  // fills in the notice
};

extern TAboutBox *AboutBox;
