// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlainMainWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The fonts the demo's forms name: an 11-pixel sans serif, plain or bold.
QFont SansSerif(bool Bold = false) {
  QFont Font(QStringLiteral("Liberation Sans"));
  // A pixel size keeps the text the same height whatever the screen's DPI, so it goes on fitting
  // the fixed pixel geometries used below.
  Font.setPixelSize(11);
  Font.setBold(Bold);
  return Font;
}

// The parent owns the returned button. Its plain font is set outright, since a button placed
// straight on the main window would otherwise inherit that window's bold one. StandardPixmap(-1)
// stands for "no icon".
QPushButton *Button(QWidget *Parent, const QRect &Geometry, const QString &Text, QStyle::StandardPixmap Icon) {
  auto *B = new QPushButton(Text, Parent);
  B->setGeometry(Geometry);
  B->setFont(SansSerif());
  if (Icon != QStyle::StandardPixmap(-1)) B->setIcon(B->style()->standardIcon(Icon));
  return B;
}

// Sets no font, so the label takes its parent's: plain in the fields area, bold on a notebook
// page. An alignment without a vertical flag, such as Qt::AlignLeft alone, replaces QLabel's
// default centring and puts the text at the top.
QLabel *Label(QWidget *Parent, const QRect &Geometry, const QString &Text, Qt::Alignment Alignment) {
  auto *L = new QLabel(Text, Parent);
  L->setTextFormat(Qt::PlainText);
  L->setGeometry(Geometry);
  L->setAlignment(Alignment);
  return L;
}

// A group of radio buttons, one a row, the given one checked.
void RadioGroup(QWidget *Page, const QRect &Geometry, const QString &Title, const QStringList &Items, int Checked) {
  auto *Box = new QGroupBox(Title, Page);
  Box->setGeometry(Geometry);
  auto *Rows = new QVBoxLayout(Box);
  // The layout places the buttons but does not own a choice; the button group allows one checked
  // button and gives each its row number as id. As a child of Box it is deleted with it.
  auto *Group = new QButtonGroup(Box);
  for (int I = 0; I < Items.size(); ++I) {
    auto *Radio = new QRadioButton(Items[I], Box);
    Group->addButton(Radio, I);
    Rows->addWidget(Radio);
    // A Checked value outside the list leaves the whole group unchecked.
    Radio->setChecked(I == Checked);
  }
}

// One entry is one line of the memo. The middle dots make the text non-ASCII, so it has to be
// decoded as UTF-8, and the tabs set off the property descriptions. The two empty entries at the
// end become two blank last lines.
const char *const AboutOrvel[] = {
    "Orvel Panel (TOrvelPanel): a panel that labels its child controls",
    "with their hints, built for C++ and Qt by the Orvel Panel authors.",
    "",
    "Orvel Panel will:",
    "\u00B7 Automatically resize to the left, right, top, bottom, or fill the ",
    "  client container",
    "\u00B7 3D dropped and raised border effects are supported",
    "\u00B7 Label child controls based on their Hint property, instead of ",
    "  using several Label controls",
    "\u00B7 Place fake labels above, below, left or right of the child control, ",
    "  and create 5 different 3D font effects",
    "\u00B7 Use different fonts for the child control and the label",
    "\u00B7 Give plain controls a 3-D look.",
    "",
    "Orvel Panel Contains the following properties in addition to all",
    "the standard TPanel Controls properties:",
    "",
    "HintAsLabel\t- Turn on Label functionality",
    "HintLabelWidth\t- The max width of a label.  Use for clipping.",
    "HintLabelPosition\t- Position Label Above, Below, Left or Right",
    "HintLabelVPosition\t- Position Label on a vertical Axis",
    "HintLabelHPosition\t- Position Label on a Horizontal Axis",
    "HintLabeFont3D\t- Turn font into 1 of 5 different 3D effects",
    "HintInterSpace\t- Additional space between control and label",
    "",
    ""};

// Owner deletes the dialog, but a dialog is a window of its own and so inherits neither Owner's
// font nor its palette.
QDialog *BuildAboutBox(QWidget *Owner) {
  auto *About = new QDialog(Owner);
  About->setWindowTitle(QStringLiteral("About"));
  About->setFixedSize(298, 247);
  auto *Panel = new QFrame(About);
  Panel->setGeometry(9, 4, 281, 208);
  Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto *Icon = new QLabel(Panel);
  Icon->setGeometry(8, 8, 61, 61);
  // The pixmap is asked for at 32 by 32 and stretched to the label's 61 by 61.
  Icon->setScaledContents(true);
  // Reads the application's icon at this moment, so it must be set before the main window is
  // built, as main() does.
  Icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  Label(Panel, {88, 16, 151, 13}, QStringLiteral("Orvel Panel Demo Control"), Qt::AlignLeft);
  Label(Panel, {88, 40, 65, 13}, QStringLiteral("Version 1.0"), Qt::AlignLeft);
  // At 26 pixels the label has twice the height of the one-line labels above, which leaves room
  // for the text to wrap.
  Label(Panel, {15, 71, 251, 26}, QStringLiteral("Copyright \u00A9 2026 the Orvel Panel authors"), Qt::AlignHCenter)
      ->setWordWrap(true);
  Label(Panel, {9, 103, 265, 97}, QString(), Qt::AlignLeft)->setWordWrap(true);
  Button(About, {111, 216, 77, 27}, QStringLiteral("OK"), QStyle::SP_DialogOkButton)->setDefault(true);
  return About;
}

}  // namespace

// Needs a QApplication. The window has no parent, so the caller deletes it, and that deletes
// everything built here, the About box included.
QWidget *BuildPlainMainWindow() {
  auto *Window = new QWidget;
  Window->setWindowTitle(QStringLiteral("Orvel Panel Demo Control"));
  // The children sit at absolute positions with no layout to move them, so the window must not
  // change size.
  Window->setFixedSize(487, 323);
  // Children inherit this bold font unless they set their own, as the buttons, the fields area and
  // the tab bar do.
  Window->setFont(SansSerif(true));
  // The face ORVEL's forms show under the Fusion style: a shade darker than
  // Fusion's own, so that the light 3D edges stand out from it.
  QPalette Face = Window->palette();
  Face.setColor(QPalette::Window, QColor(217, 217, 217));
  Window->setPalette(Face);

  Button(Window, {405, 8, 77, 27}, QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);

  // The labelled fields: a frame with a label beside each edit box.
  auto *Fields = new QWidget(Window);
  Fields->setGeometry(3, 4, 395, 172);
  Fields->setFont(SansSerif());
  // The rectangles are relative to Fields, not to the window.
  const struct {
    const char *Label;
    QRect Edit;
  } Rows[] = {{"First Name:", {100, 17, 84, 19}}, {"Last Name:", {101, 70, 84, 19}}, {"Age:", {101, 125, 84, 19}}};
  // For "First Name:" the edit box starts at 100, so the label starts at 5, is 93 wide and ends at
  // 98.
  for (const auto &Row : Rows) {
    // The label's text ends 2 pixels short of its 95-pixel band, centred on the field.
    QLabel *Text = Label(Fields, {Row.Edit.left() - 95, Row.Edit.top(), 93, Row.Edit.height()},
                         QString::fromLatin1(Row.Label), Qt::AlignRight | Qt::AlignVCenter);
    auto *Edit = new QLineEdit(Fields);
    Edit->setGeometry(Row.Edit);
    Text->setBuddy(Edit);
    Edit->setAccessibleName(Text->text());
  }

  auto *Notebook = new QTabWidget(Window);
  Notebook->setGeometry(1, 178, 400, 139);
  // A font set on the tab bar itself outranks an inherited one, so the tabs stay plain while the
  // pages turn bold.
  Notebook->tabBar()->setFont(SansSerif());
  Notebook->setFont(SansSerif(true));

  auto *Memo = new QPlainTextEdit;
  QStringList Lines;
  for (const char *Line : AboutOrvel) Lines << QString::fromUtf8(Line);
  Memo->setPlainText(Lines.join(u'\n'));
  Memo->setReadOnly(true);
  // Without wrapping each entry stays on one line, which keeps the tabbed descriptions in their
  // column.
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Qt takes the tab distance in pixels, so eight characters are converted through the font's
  // average width.
  Memo->setTabStopDistance(8 * QFontMetricsF(Memo->font()).averageCharWidth());
  auto *Page1 = new QWidget;
  // setParent moves a widget to the new parent's origin, so the geometry has to be set after it.
  Memo->setParent(Page1);
  Memo->setGeometry(7, 10, 382, 96);  // where the demo's notebook puts it, below the tabs
  // addTab makes the notebook the page's parent, so the pages are created without one.
  Notebook->addTab(Page1, QStringLiteral("What is it?"));

  // Both bevel groups share this list; index 1 checks "None" in each.
  const QStringList Bevels{QStringLiteral("Lowered"), QStringLiteral("None"), QStringLiteral("Raised")};
  auto *Page2 = new QWidget;
  Label(Page2, {223, 16, 137, 26}, QStringLiteral("Change the Border style of a Orvel Panel."), Qt::AlignLeft)
      ->setWordWrap(true);
  RadioGroup(Page2, {7, 10, 104, 92}, QStringLiteral("Bevel Outer"), Bevels, 1);
  RadioGroup(Page2, {115, 10, 104, 92}, QStringLiteral("Bevel Inner"), Bevels, 1);
  Notebook->addTab(Page2, QStringLiteral("Orvel Panel"));

  auto *Page3 = new QWidget;
  // The rows checked on this page, "Left", "Center" and "Right", match how the field labels above
  // are laid out: left of the box, centred vertically and aligned right.
  RadioGroup(Page3, {7, 4, 116, 99}, QStringLiteral("Label Position"),
             {QStringLiteral("Above"), QStringLiteral("Below"), QStringLiteral("Left"), QStringLiteral("Right")}, 2);
  RadioGroup(Page3, {125, 4, 119, 99}, QStringLiteral("Vertical Position"),
             {QStringLiteral("Bottom"), QStringLiteral("Center"), QStringLiteral("Top")}, 1);
  RadioGroup(Page3, {246, 4, 127, 99}, QStringLiteral("Horizontal Position"),
             {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, 2);
  Notebook->addTab(Page3, QStringLiteral("Label Position"));

  auto *Page4 = new QWidget;
  RadioGroup(Page4, {5, 5, 145, 101}, QStringLiteral("Font 3D Style"),
             {QStringLiteral("Normal"), QStringLiteral("Inset Light"), QStringLiteral("Inset Heavy"),
              QStringLiteral("Raised Light"), QStringLiteral("Raised Heavy"), QStringLiteral("Float 3D")},
             0);
  Notebook->addTab(Page4, QStringLiteral("Font 3D"));

  // Created after the notebook, these two buttons also follow it in the default tab order.
  Button(Window, {404, 39, 77, 26}, QStringLiteral("&Font..."), QStyle::StandardPixmap(-1));
  Button(Window, {404, 69, 77, 25}, QStringLiteral("Information"), QStyle::StandardPixmap(-1));

  // The pointer need not be kept, because the box lives as a child of Window.
  BuildAboutBox(Window)->hide();
  return Window;
}
