// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The demo's main window: an Orvel panel with three labelled edit boxes, and
// notebook pages whose radio groups change the panel's bevels, label
// placement and text effect; buttons for the panel's font and the About box.

#include "Buttons.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"
#include "TabNotBk.h"

class TfrmMain : public TForm {
  Q_OBJECT
  Q_PROPERTY(TBitBtn *OKBtn MEMBER OKBtn STORED false)
  Q_PROPERTY(TOrvelPanel *OrvelPanel1 MEMBER OrvelPanel1 STORED false)
  Q_PROPERTY(TEdit *Edit1 MEMBER Edit1 STORED false)
  Q_PROPERTY(TEdit *Edit2 MEMBER Edit2 STORED false)
  Q_PROPERTY(TEdit *Edit3 MEMBER Edit3 STORED false)
  Q_PROPERTY(TTabbedNotebook *TabbedNotebook1 MEMBER TabbedNotebook1 STORED false)
  Q_PROPERTY(TMemo *Memo1 MEMBER Memo1 STORED false)
  Q_PROPERTY(TLabel *Label1 MEMBER Label1 STORED false)
  Q_PROPERTY(TRadioGroup *RadioGroup1 MEMBER RadioGroup1 STORED false)
  Q_PROPERTY(TRadioGroup *RadioGroup2 MEMBER RadioGroup2 STORED false)
  Q_PROPERTY(TRadioGroup *RadioGroup3 MEMBER RadioGroup3 STORED false)
  Q_PROPERTY(TRadioGroup *RadioGroup4 MEMBER RadioGroup4 STORED false)
  Q_PROPERTY(TRadioGroup *RadioGroup5 MEMBER RadioGroup5 STORED false)
  Q_PROPERTY(TRadioGroup *RadioGroup6 MEMBER RadioGroup6 STORED false)
  Q_PROPERTY(TButton *Button1 MEMBER Button1 STORED false)
  Q_PROPERTY(TButton *Button2 MEMBER Button2 STORED false)
  Q_PROPERTY(TFontDialog *FontDialog1 MEMBER FontDialog1 STORED false)
public:
  // Builds the window from its stored form.
  explicit TfrmMain(TComponent *AOwner);

  TBitBtn *OKBtn = nullptr;
  TOrvelPanel *OrvelPanel1 = nullptr;
  TEdit *Edit1 = nullptr;
  TEdit *Edit2 = nullptr;
  TEdit *Edit3 = nullptr;
  TTabbedNotebook *TabbedNotebook1 = nullptr;
  TMemo *Memo1 = nullptr;
  TLabel *Label1 = nullptr;
  TRadioGroup *RadioGroup1 = nullptr;
  TRadioGroup *RadioGroup2 = nullptr;
  TRadioGroup *RadioGroup3 = nullptr;
  TRadioGroup *RadioGroup4 = nullptr;
  TRadioGroup *RadioGroup5 = nullptr;
  TRadioGroup *RadioGroup6 = nullptr;
  TButton *Button1 = nullptr;
  TButton *Button2 = nullptr;
  TFontDialog *FontDialog1 = nullptr;

public Q_SLOTS:
  void RadioGroup1Click(TObject *Sender);  // outer bevel
  void RadioGroup2Click(TObject *Sender);  // inner bevel
  void RadioGroup3Click(TObject *Sender);  // label side and band depth
  void RadioGroup4Click(TObject *Sender);  // vertical alignment
  void RadioGroup5Click(TObject *Sender);  // horizontal alignment
  void RadioGroup6Click(TObject *Sender);  // text effect
  void Button1Click(TObject *Sender);      // the panel's font through the font dialog
  void Button2Click(TObject *Sender);      // the About box
};

extern TfrmMain *frmMain;
