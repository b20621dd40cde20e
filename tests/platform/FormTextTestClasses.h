// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Small registered classes for the stored-form tests: a root with a field and
// a handler, a windowed probe with a property of every kind that records each
// write through an accessor, a non-windowed control and a plain component.

#include "ExtCtrls.h"
#include "FormText.h"
#include "StdReg.h"

#include <QStringList>

// Every write through a recorded accessor, in order, as "Name.Property=value".
inline QStringList &WriteLog() {
  // A function-local static in an inline function is one object for the whole program, created on
  // the first call, so probes, roots and tests share one list. Entries stay until a caller clears
  // them, so a test that compares the log must first drop what earlier steps left.
  static QStringList Log;
  return Log;
}

// The setters below log before they store. Items and Picture have no WRITE accessor, so their
// changes reach the log through the Changed signals connected in the constructor. OnClick is a
// plain MEMBER, and assigning it leaves no entry.
class TFormTextProbe : public TCustomControl {
  Q_OBJECT
  // Overrides the default that TControl declares.
  Q_CLASSINFO("default Hint", "'?'")
  Q_PROPERTY(qint16 Small READ Small WRITE SetSmall)
  Q_CLASSINFO("default Small", "0")
  Q_PROPERTY(bool Flag READ Flag WRITE SetFlag)
  Q_CLASSINFO("default Flag", "False")
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_CLASSINFO("default Text", "''")
  Q_PROPERTY(ExtCtrls::TBevelCut Cut READ Cut WRITE SetCut)
  Q_CLASSINFO("default Cut", "bvNone")
  Q_PROPERTY(Graphics::TColor Shade READ Shade WRITE SetShade)
  Q_CLASSINFO("default Shade", "clBtnFace")
  Q_PROPERTY(Graphics::TFontStyles Styles READ Styles WRITE SetStyles)
  Q_CLASSINFO("default Styles", "[]")
  Q_PROPERTY(TStrings *Items READ Items)
  Q_PROPERTY(TPicture *Picture READ Picture)
  Q_PROPERTY(TComponent *Buddy READ Buddy WRITE SetBuddy)
  Q_CLASSINFO("default Buddy", "nil")
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
public:
  Q_INVOKABLE explicit TFormTextProbe(TComponent *AOwner)
      : TCustomControl(AOwner), FItems(new TStrings(this)), FPicture(new TPicture(this)) {
    ++Live;
    // Must equal the "default Hint" class info above: a new probe then writes no Hint line, while
    // an emptied hint differs from the default and is written as Hint = ''.
    SetHint(QStringLiteral("?"));
    // Logs the whole list, so "one" and "" give "Items=one|" after the name and dot. Passing this
    // as context ends the connection with the probe.
    connect(FItems, &TStrings::Changed, this, [this] { Record(QStringLiteral("Items"), FItems->Strings().join(u'|')); });
    connect(FPicture, &TPicture::Changed, this,
            [this] { Record(QStringLiteral("Picture"), QString::fromLatin1(FPicture->Data().toHex())); });
  }
  ~TFormTextProbe() override { --Live; }

  void SetName(const QString &Value) override {
    WriteLog().append(QStringLiteral("SetName(%1)").arg(Value));
    TCustomControl::SetName(Value);
  }
  void SetParent(TWinControl *AParent) override {
    WriteLog().append(QStringLiteral("SetParent(%1)").arg(AParent ? AParent->Name() : QStringLiteral("nil")));
    TCustomControl::SetParent(AParent);
  }

  qint16 Small() const { return FSmall; }
  void SetSmall(qint16 Value) {
    Record(QStringLiteral("Small"), QString::number(Value));
    FSmall = Value;
    // Samples the owner's state during the write itself, so a test can tell a write made while
    // loading from a later one. Each write of Small replaces it, and a probe without an owner
    // gives false.
    LoadingSeen = Owner() && Owner()->Loading();
  }
  bool Flag() const { return FFlag; }
  void SetFlag(bool Value) {
    Record(QStringLiteral("Flag"), Value ? QStringLiteral("True") : QStringLiteral("False"));
    FFlag = Value;
  }
  QString Text() const { return FText; }
  void SetText(const QString &Value) {
    Record(QStringLiteral("Text"), Value);
    FText = Value;
  }
  TBevelCut Cut() const { return FCut; }
  void SetCut(TBevelCut Value) {
    Record(QStringLiteral("Cut"), QString::number(Value));
    FCut = Value;
  }
  TColor Shade() const { return FShade; }
  void SetShade(TColor Value) {
    Record(QStringLiteral("Shade"), QString::number(Value));
    FShade = Value;
  }
  TFontStyles Styles() const { return FStyles; }
  void SetStyles(TFontStyles Value) {
    Record(QStringLiteral("Styles"), QString::number(Value.toInt()));
    FStyles = Value;
  }
  TStrings *Items() const { return FItems; }
  TPicture *Picture() const { return FPicture; }
  TComponent *Buddy() const { return FBuddy; }
  void SetBuddy(TComponent *Value) {
    Record(QStringLiteral("Buddy"), Value ? Value->Name() : QStringLiteral("nil"));
    FBuddy = Value;
  }

  // Constructor and destructor keep this balanced, so comparing it before and after a step shows
  // whether probes were left behind.
  static inline int Live = 0;
  bool LoadingSeen = false;

private:
  void Record(const QString &Property, const QString &Value) {
    // Name() is read at the moment of the write: Small set to 5 on an unnamed probe logs
    // ".Small=5", and once it is named Probe1 "Probe1.Small=5".
    WriteLog().append(Name() + u'.' + Property + u'=' + Value);
  }

  qint16 FSmall = 0;
  bool FFlag = false;
  QString FText;
  TBevelCut FCut = bvNone;
  TColor FShade = clBtnFace;
  TFontStyles FStyles;
  TStrings *FItems;
  TPicture *FPicture;
  // Becomes null when the referenced component is destroyed, so Buddy() does not return a dangling
  // pointer.
  QPointer<TComponent> FBuddy;
};

// The "stored" entries keep Width and Height out of the text, so of its bounds a written root
// shows Left and Top alone.
class TFormTextRoot : public TCustomControl {
  Q_OBJECT
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_CLASSINFO("default Title", "''")
  Q_PROPERTY(TFormTextProbe *Probe1 MEMBER Probe1 STORED false)
  Q_CLASSINFO("stored Width", "False")
  Q_CLASSINFO("stored Height", "False")
public:
  Q_INVOKABLE explicit TFormTextRoot(TComponent *AOwner) : TCustomControl(AOwner) {}

  void SetName(const QString &Value) override {
    WriteLog().append(QStringLiteral("SetName(%1)").arg(Value));
    TCustomControl::SetName(Value);
  }
  QString Title() const { return FTitle; }
  void SetTitle(const QString &Value) {
    WriteLog().append(Name() + QStringLiteral(".Title=") + Value);
    FTitle = Value;
  }

  TFormTextProbe *Probe1 = nullptr;
  int Clicks = 0;

public slots:
  // Has to stay a slot: events name it by the string "Probe1Click", and Qt's meta-object knows
  // only methods declared to it.
  void Probe1Click(TObject *) { ++Clicks; }

private:
  QString FTitle;
};

// A control without a window of its own.
class TFormTextMark : public TGraphicControl {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TFormTextMark(TComponent *AOwner) : TGraphicControl(AOwner, new QWidget) {}
};

// A component that is no control (as a dialog is).
class TFormTextPlain : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Count READ Count WRITE SetCount)
  Q_CLASSINFO("default Count", "0")
  Q_PROPERTY(TStrings *Lines READ Lines)
public:
  Q_INVOKABLE explicit TFormTextPlain(TComponent *AOwner) : TComponent(AOwner), FLines(new TStrings(this)) {}
  int Count() const { return FCount; }
  void SetCount(int Value) { FCount = Value; }
  TStrings *Lines() const { return FLines; }

private:
  int FCount = 0;
  TStrings *FLines;
};

// The write tests' fixture calls this before each test, so registering a class again has to be
// harmless.
inline void RegisterFormTextClasses() {
  RegisterStandardClasses();
  RegisterClass<TFormTextRoot>();
  RegisterClass<TFormTextProbe>();
  RegisterClass<TFormTextMark>();
  RegisterClass<TFormTextPlain>();
}
