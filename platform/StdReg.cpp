// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "StdReg.h"

#include "Buttons.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TabNotBk.h"

// Fills the class registry on the first call only: the lambda runs as the initialiser of a static
// local, so later calls skip it and concurrent first calls wait. Done's value carries nothing; the
// cast just marks it used.
void RegisterStandardClasses() {
  static const bool Done = [] {
    RegisterClass<TComponent>();
    RegisterClass<TPanel>();
    RegisterClass<TForm>();
    RegisterClass<TEdit>();
    RegisterClass<TMemo>();
    RegisterClass<TLabel>();
    RegisterClass<TButton>();
    RegisterClass<TBitBtn>();
    RegisterClass<TRadioGroup>();
    RegisterClass<TImage>();
    RegisterClass<TTabbedNotebook>();
    RegisterClass<TTabPage>();
    RegisterClass<TFontDialog>();
    return true;
  }();
  (void)Done;
}
