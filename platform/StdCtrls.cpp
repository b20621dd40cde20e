// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "StdCtrls.h"

#include "Forms.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The caption as a label shows it: "&&" is one ampersand, "&x" is x.
QString WithoutAccelMarks(const QString &Caption) {
  QString Shown;
  Shown.reserve(Caption.size());
  for (qsizetype I = 0; I < Caption.size(); ++I) {
    // The mark is dropped and the character after it is taken unexamined, so "&&" cannot start a
    // second mark: "A&&B" gives "A&B" and "&File" gives "File". An "&" that ends the caption has
    // nothing to mark and stays.
    if (Caption[I] == u'&' && I + 1 < Caption.size()) ++I;
    Shown += Caption[I];
  }
  return Shown;
}

// Gives the horizontal part only; a caller adds the vertical flag, as QLabel::setAlignment
// replaces both at once.
Qt::Alignment QtAlignment(TAlignment Alignment) {
  switch (Alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

// --- TEdit ---

TEdit::TEdit(TComponent *AOwner) : TWinControl(AOwner, TControlWidget<QLineEdit>::Make(AOwner)) {
  SetBounds(0, 0, 121, 25);
  SetColor(clWindow);
  SetTabStop(true);
}

// Connects at most once, and not before a handler is bound. Callers run it ahead of anything that
// may change the text, since a connection made afterwards would miss that change.
void TEdit::WatchText() {
  if (FWatchingText || !OnChange) return;
  FWatchingText = true;
  connect(Editor(), &QLineEdit::textChanged, this, [this] {
    // Tested again at each signal: the connection stays when OnChange is cleared later.
    if (OnChange) OnChange(this);
  });
}

bool TEdit::eventFilter(QObject *Watched, QEvent *Event) {
  // Whatever the user does to the text reaches the editor as an event first.
  WatchText();
  return TWinControl::eventFilter(Watched, Event);
}

// The cast holds because the constructor makes the handle from a QLineEdit.
QLineEdit *TEdit::Editor() const { return static_cast<QLineEdit *>(Handle()); }

void TEdit::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  Editor()->setFrame(Value != bsNone);
}

void TEdit::SetMaxLength(int Value) {
  WatchText();  // a shorter limit cuts the text
  FMaxLength = Value;
  // Zero or less becomes 32767, QLineEdit's own default limit, while FMaxLength keeps the number
  // as written, so MaxLength() still reads 0.
  Editor()->setMaxLength(Value > 0 ? Value : 32767);
}

bool TEdit::ReadOnly() const { return Editor()->isReadOnly(); }

void TEdit::SetReadOnly(bool Value) { Editor()->setReadOnly(Value); }

QString TEdit::Text() const { return Editor()->text(); }

void TEdit::SetText(const QString &Value) {
  WatchText();
  Editor()->setText(Value);
}

// --- TMemo ---

TMemo::TMemo(TComponent *AOwner) : TWinControl(AOwner, TControlWidget<QPlainTextEdit>::Make(AOwner)), FLines(new TStrings(this)) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
  // The field initialisers do not reach the widget, so the defaults are written through the
  // setters: left alone, QPlainTextEdit types tabs and shows scroll bars as needed.
  SetWantTabs(false);
  SetWordWrap(true);
  SetScrollBars(ssNone);
  ApplyTabStops();
  connect(FLines, &TStrings::Changed, this, &TMemo::ShowLines);
  connect(Editor(), &QPlainTextEdit::textChanged, this, &TMemo::TextEdited);
}

QPlainTextEdit *TMemo::Editor() const { return static_cast<QPlainTextEdit *>(Handle()); }

void TMemo::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value;
  Editor()->setFrameShape(Value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

bool TMemo::ReadOnly() const { return Editor()->isReadOnly(); }

void TMemo::SetReadOnly(bool Value) {
  // Must come before the flags below, because setReadOnly picks interaction flags of its own and
  // would overwrite them. Neither flag below allows editing, so ReadOnly() still reads true.
  Editor()->setReadOnly(Value);
  // Read-only text can still be walked and selected from the keyboard, as a screen reader user needs.
  if (Value) Editor()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetScrollBars(TScrollStyle Value) {
  FScrollBars = Value;
  const bool Horizontal = Value == ssHorizontal || Value == ssBoth;
  const bool Vertical = Value == ssVertical || Value == ssBoth;
  Editor()->setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Editor()->setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// The editor is the only store of this setting, and its property has the opposite sense.
bool TMemo::WantTabs() const { return !Editor()->tabChangesFocus(); }

void TMemo::SetWantTabs(bool Value) { Editor()->setTabChangesFocus(!Value); }

void TMemo::SetWordWrap(bool Value) {
  FWordWrap = Value;
  Editor()->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::FontChanged() {
  TWinControl::FontChanged();
  // The tab distance is held in pixels, so a new font needs a new one.
  ApplyTabStops();
}

void TMemo::ApplyTabStops() {
  // A tab stop every eight average characters, as the old edit controls set them.
  Editor()->setTabStopDistance(8 * QFontMetricsF(Font()->Handle()).averageCharWidth());
}

void TMemo::ShowLines() {
  // Set here, the flag means that the lines came from the editor. Writing them back would reset
  // the cursor and the undo history.
  if (FSyncing) return;
  FSyncing = true;
  Editor()->setPlainText(FLines->Text());
  FSyncing = false;
}

void TMemo::TextEdited() {
  if (!FSyncing) {
    FSyncing = true;
    const QString Text = Editor()->toPlainText();
    // Splitting an empty string would give one empty line, but an empty memo has none. "a\n" gives
    // two lines, the second empty.
    FLines->SetStrings(Text.isEmpty() ? QStringList() : Text.split(u'\n'));
    FSyncing = false;
  }
  // Outside the test, so that text put in by ShowLines is reported too.
  if (OnChange) OnChange(this);
}

// --- TLabel ---

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner, TControlWidget<QLabel>::Make(AOwner)) {
  // QLabel otherwise guesses the format and could draw a caption with tags as rich text.
  Display()->setTextFormat(Qt::PlainText);
  Display()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Display()->setAutoFillBackground(true);
  SetBounds(0, 0, 65, 17);
}

QLabel *TLabel::Display() const { return static_cast<QLabel *>(Handle()); }

void TLabel::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  Display()->setAlignment(QtAlignment(Value) | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool Value) {
  FAutoSize = Value;
  // Switching it on measures at once; switching it off leaves the present size.
  AdjustBounds();
}

void TLabel::SetShowAccelChar(bool Value) {
  FShowAccelChar = Value;
  TextChanged();
}

void TLabel::SetTransparent(bool Value) {
  FTransparent = Value;
  Display()->setAutoFillBackground(!Value);
  Invalidate();
}

void TLabel::SetWordWrap(bool Value) {
  FWordWrap = Value;
  Display()->setWordWrap(Value);
  AdjustBounds();
}

void TLabel::Loaded() { AdjustBounds(); }

void TLabel::TextChanged() {
  // The text is set before measuring, because AdjustBounds reads it back from the display, already
  // without its marks.
  Display()->setText(QtLineBreaks(FShowAccelChar ? WithoutAccelMarks(Caption()) : Caption()));
  AdjustBounds();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  // While a form is read, the stored width must survive until wrapping is known.
  if (!FAutoSize || Reading()) return;
  const QString Text = Display()->text();
  const QFontMetrics Metrics(Font()->Handle());
  // With wrapping, the text is broken to the present width and only the height is free. Without
  // it, the zero-width rectangle does not confine the text, which gives its natural width.
  const int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (FWordWrap ? Qt::TextWordWrap : 0);
  // An empty caption still takes one line's height.
  const QRect Extent =
      Metrics.boundingRect(QRect(0, 0, FWordWrap ? Width() : 0, 0), Flags, Text.isEmpty() ? QStringLiteral(" ") : Text);
  const int NewWidth = FWordWrap ? Width() : Extent.width();
  // Keeps the right edge in place: at Left 100 and Width 65, a text 40 wide moves Left to 125.
  // With wrapping the width is unchanged, so Left is too.
  const int NewLeft = FAlignment == taRightJustify ? Left() + Width() - NewWidth : Left();
  SetBounds(NewLeft, Top(), NewWidth, Extent.height());
}

// --- TButton ---

TButton::TButton(TComponent *AOwner) : TButton(AOwner, TControlWidget<QPushButton>::Make(AOwner)) {}

// The same widget goes in twice, as the push button and as its link.
TButton::TButton(TComponent *AOwner, TControlWidget<QPushButton> *AHandle) : TButton(AOwner, AHandle, AHandle) {}

TButton::TButton(TComponent *AOwner, QPushButton *AHandle, TWidgetLink *Link) : TWinControl(AOwner, AHandle, Link) {
  FClickOnMouseUp = false;
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
  // The clicked signal also covers the space bar and the mnemonic.
  connect(AHandle, &QPushButton::clicked, this, [this] { Click(); });
}

QPushButton *TButton::Button() const { return static_cast<QPushButton *>(Handle()); }

void TButton::SetDefault(bool Value) {
  FDefault = Value;
  Button()->setDefault(Value);
}

void TButton::Click() {
  // Set before the base runs OnClick, so a handler can still replace the result. Even mrNone is
  // written, over whatever the form held.
  if (TForm *Form = GetParentForm(this)) Form->SetModalResult(FModalResult);
  TWinControl::Click();
}

// Qt's mnemonics use the same "&" and "&&" as the platform's captions.
void TButton::TextChanged() { Button()->setText(Caption()); }
