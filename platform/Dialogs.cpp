// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPixmap>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

struct TNamedColor {
  const char *Name;
  TColor Color;
};

const TNamedColor TextColors[] = {
    {"Black", clBlack}, {"Maroon", clMaroon}, {"Green", clGreen},   {"Olive", clOlive},
    {"Navy", clNavy},   {"Purple", clPurple}, {"Teal", clTeal},     {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed},     {"Lime", clLime},     {"Yellow", clYellow},
    {"Blue", clBlue},   {"Fuchsia", clFuchsia}, {"Aqua", clAqua},   {"White", clWhite},
};

// The sizes the list offers; any other whole size can be typed.
const int PointSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The largest size that can be typed: the one whose character height in
// pixels still fits the 16 bits a font height has on the old platform.
constexpr int LargestPointSize = 32767 * 72 / 96;

// Index = bold * 2 + italic.
const char *const StyleNames[] = {"Regular", "Italic", "Bold", "Bold Italic"};

// A label whose "&" letter (Alt and the letter) focuses Buddy; Buddy and the
// widgets in Named are announced by screen readers with the label's text.
QLabel *BuddyLabel(const char *Text, QWidget *Buddy, std::initializer_list<QWidget *> Named = {}) {
  auto *Label = new QLabel(QString::fromLatin1(Text));
  Label->setTextFormat(Qt::PlainText);
  Label->setBuddy(Buddy);
  QString Name = Label->text();
  Name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  Buddy->setAccessibleName(Name);
  for (QWidget *W : Named) W->setAccessibleName(Name);
  return Label;
}

// What the colour box calls a colour that is not one of its own: a system
// colour by its name ("Window Text"), any other by its red, green and blue.
QString ColorName(TColor Color) {
  if (Color < 0) {
    const QMetaEnum Names = QMetaEnum::fromType<TColor>();
    if (const char *Key = Names.valueToKey(int(Color))) {
      QString Name = QString::fromLatin1(Key).mid(2);  // without "cl"
      Name.replace(QRegularExpression(QStringLiteral("(?<=[a-z])(?=[A-Z])")), QStringLiteral(" "));
      Name.replace(QStringLiteral("Btn"), QStringLiteral("Button"));
      return Name;
    }
  }
  const QColor C = ToQColor(Color);
  return QStringLiteral("Custom (%1, %2, %3)").arg(C.red()).arg(C.green()).arg(C.blue());
}

// The dialog window: lists of faces, styles and sizes, the effects, a sample.
// Each choice goes into a working copy of the font; nothing the user leaves
// unselected changes.
class TFontDialogWindow : public QDialog {
public:
  TFontDialogWindow(const TFontDialog &Owner, QWidget *Parent)
      : QDialog(Parent), FChoice(new TFont(this)), FOptions(Owner.Options()) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    FChoice->Assign(Owner.Font());

    // Face and size each have a box to type into above their list, as the
    // style, which only the list offers, has not.
    auto *Grid = new QGridLayout(this);
    auto *FaceEdit = NewEdit("FaceEdit");
    QListWidget *Faces = FaceList(FaceEdit);
    QListWidget *Styles = StyleList();
    auto *SizeEdit = NewEdit("SizeEdit");
    QListWidget *Sizes = SizeList(Owner, SizeEdit);
    Grid->addWidget(BuddyLabel("&Font:", FaceEdit, {Faces}), 0, 0);
    Grid->addWidget(FaceEdit, 1, 0);
    Grid->addWidget(Faces, 2, 0);
    Grid->addWidget(BuddyLabel("Font st&yle:", Styles), 0, 1);
    Grid->addWidget(Styles, 2, 1);
    Grid->addWidget(BuddyLabel("&Size:", SizeEdit, {Sizes}), 0, 2);
    Grid->addWidget(SizeEdit, 1, 2);
    Grid->addWidget(Sizes, 2, 2);
    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Grid->addWidget(Buttons, 0, 3, 3, 1, Qt::AlignTop);
    if (FOptions.testFlag(fdEffects)) Grid->addWidget(Effects(), 3, 0);
    Grid->addWidget(Sample(), 3, 1, 1, 2);

    connect(FChoice, &TFont::Changed, this, &TFontDialogWindow::ShowSample);
    ShowSample();
  }

  const TFont *Choice() const { return FChoice; }

private:
  static QListWidget *NewList(const char *Name) {
    auto *List = new QListWidget;
    List->setObjectName(QString::fromLatin1(Name));
    return List;
  }

  static QLineEdit *NewEdit(const char *Name) {
    auto *Edit = new QLineEdit;
    Edit->setObjectName(QString::fromLatin1(Name));
    return Edit;
  }

  // Edit shows the item the user picks from List; what the user types
  // selects the first item it matches by Match (or nothing), without changing the text.
  static void Pair(QLineEdit *Edit, QListWidget *List, Qt::MatchFlag Match) {
    // Selected, so that typing replaces it.
    if (List->currentItem() && !List->selectedItems().isEmpty()) {
      Edit->setText(List->currentItem()->text());
      Edit->selectAll();
    }
    connect(List, &QListWidget::itemClicked, Edit, [Edit](QListWidgetItem *Item) { Edit->setText(Item->text()); });
    connect(List, &QListWidget::currentItemChanged, Edit, [Edit, List](QListWidgetItem *Item) {
      if (Item && List->hasFocus()) Edit->setText(Item->text());
    });
    connect(Edit, &QLineEdit::textEdited, List, [List, Match](const QString &Text) {
      const QSignalBlocker Quiet(List);
      const QList<QListWidgetItem *> Found = List->findItems(Text.trimmed(), Match);
      if (Text.trimmed().isEmpty() || Found.isEmpty()) {
        List->clearSelection();
        return;
      }
      List->setCurrentItem(Found.first());
      List->scrollToItem(Found.first());
    });
  }

  // Fills List, selects the row Current unless Option says not to, and passes
  // each selection the user makes to Choose.
  template <class TChoose>
  void Offer(QListWidget *List, const QStringList &Items, int Current, TFontDialogOption Option, TChoose Choose) {
    List->addItems(Items);
    if (!FOptions.testFlag(Option) && Current >= 0) {
      List->setCurrentRow(Current);
      List->scrollToItem(List->currentItem());
    }
    connect(List, &QListWidget::itemSelectionChanged, this, [List, Choose] {
      if (!List->selectedItems().isEmpty()) Choose(List->row(List->selectedItems().first()));
    });
  }

  QListWidget *FaceList(QLineEdit *Edit) {
    QListWidget *List = NewList("FaceList");
    QStringList Faces;
    for (const QString &Family : QFontDatabase::families()) {
      if (FOptions.testFlag(fdFixedPitchOnly) && !QFontDatabase::isFixedPitch(Family)) continue;
      if ((FOptions & (fdScalableOnly | fdTrueTypeOnly)) && !QFontDatabase::isScalable(Family)) continue;
      Faces.append(Family);
    }
    // The font's own face stays on offer even where the desktop knows it only by a substitute.
    if (!Faces.contains(FChoice->Name(), Qt::CaseInsensitive)) Faces.append(FChoice->Name());
    Faces.sort(Qt::CaseInsensitive);
    const auto Current = std::find_if(Faces.cbegin(), Faces.cend(), [this](const QString &Face) {
      return Face.compare(FChoice->Name(), Qt::CaseInsensitive) == 0;
    });
    Offer(List, Faces, int(Current - Faces.cbegin()), fdNoFaceSel,
          [this, Faces](int Row) { FChoice->SetName(Faces[Row]); });
    Pair(Edit, List, Qt::MatchStartsWith);
    // A typed face is taken as typed, in the spelling of the list where it is there.
    connect(Edit, &QLineEdit::textEdited, this, [this, Faces](const QString &Text) {
      const QString Face = Text.trimmed();
      if (Face.isEmpty()) return;
      const auto Known = std::find_if(Faces.cbegin(), Faces.cend(), [&](const QString &F) {
        return F.compare(Face, Qt::CaseInsensitive) == 0;
      });
      FChoice->SetName(Known == Faces.cend() ? Face : *Known);
    });
    return List;
  }

  QListWidget *StyleList() {
    QListWidget *List = NewList("StyleList");
    QStringList Styles;
    for (const char *Name : StyleNames) Styles.append(QString::fromLatin1(Name));
    const TFontStyles Style = FChoice->Style();
    const int Current = (Style.testFlag(fsBold) ? 2 : 0) + (Style.testFlag(fsItalic) ? 1 : 0);
    Offer(List, Styles, Current, fdNoStyleSel, [this](int Row) {
      TFontStyles S = FChoice->Style() & ~TFontStyles(fsBold | fsItalic);
      if (Row & 2) S |= fsBold;
      if (Row & 1) S |= fsItalic;
      FChoice->SetStyle(S);
    });
    return List;
  }

  QListWidget *SizeList(const TFontDialog &Owner, QLineEdit *Edit) {
    QListWidget *List = NewList("SizeList");
    const bool Limited = FOptions.testFlag(fdLimitSize);
    const auto Allowed = [&](int Size) {
      return !Limited || ((Owner.MinFontSize() <= 0 || Size >= Owner.MinFontSize()) &&
                          (Owner.MaxFontSize() <= 0 || Size <= Owner.MaxFontSize()));
    };
    std::vector<int> Sizes;
    for (int Size : PointSizes)
      if (Allowed(Size)) Sizes.push_back(Size);
    const int Current = FChoice->Size();
    if (Allowed(Current) && std::find(Sizes.begin(), Sizes.end(), Current) == Sizes.end())
      Sizes.insert(std::upper_bound(Sizes.begin(), Sizes.end(), Current), Current);
    QStringList Items;
    for (int Size : Sizes) Items.append(QString::number(Size));
    const auto Found = std::find(Sizes.begin(), Sizes.end(), Current);
    Offer(List, Items, Found == Sizes.end() ? -1 : int(Found - Sizes.begin()), fdNoSizeSel,
          [this, Sizes](int Row) { FChoice->SetSize(Sizes[size_t(Row)]); });
    // Any whole size can be typed, within the limits when fdLimitSize sets them.
    const int Least = Limited && Owner.MinFontSize() > 0 ? Owner.MinFontSize() : 1;
    const int Most = Limited && Owner.MaxFontSize() > 0 ? std::min(Owner.MaxFontSize(), LargestPointSize) : LargestPointSize;
    Edit->setValidator(new QIntValidator(Least, Most, Edit));
    Pair(Edit, List, Qt::MatchExactly);
    connect(Edit, &QLineEdit::textEdited, this, [this, Edit](const QString &) {
      if (Edit->hasAcceptableInput()) FChoice->SetSize(Edit->text().toInt());
    });
    return List;
  }

  QGroupBox *Effects() {
    auto *Box = new QGroupBox(QStringLiteral("Effects"));
    auto *Layout = new QVBoxLayout(Box);
    const auto AddCheck = [&](const char *Name, const char *Text, TFontStyle Style) {
      auto *Check = new QCheckBox(QString::fromLatin1(Text));
      Check->setObjectName(QString::fromLatin1(Name));
      Check->setChecked(FChoice->Style().testFlag(Style));
      connect(Check, &QCheckBox::toggled, this, [this, Style](bool On) {
        FChoice->SetStyle(On ? FChoice->Style() | Style : FChoice->Style() & ~TFontStyles(Style));
      });
      Layout->addWidget(Check);
    };
    AddCheck("StrikeOut", "Stri&keout", fsStrikeOut);
    AddCheck("Underline", "&Underline", fsUnderline);

    auto *Colors = new QComboBox;
    Colors->setObjectName(QStringLiteral("ColorBox"));
    const auto AddColor = [Colors](const QString &Name, TColor Color) {
      QPixmap Swatch(16, 12);
      Swatch.fill(ToQColor(Color));
      Colors->addItem(QIcon(Swatch), Name, int(Color));
    };
    for (const TNamedColor &C : TextColors) AddColor(QString::fromLatin1(C.Name), C.Color);
    // A colour outside the list, a system colour say, is kept as it is, and named.
    if (Colors->findData(int(FChoice->Color())) < 0) AddColor(ColorName(FChoice->Color()), FChoice->Color());
    Colors->setCurrentIndex(Colors->findData(int(FChoice->Color())));
    connect(Colors, &QComboBox::currentIndexChanged, this,
            [this, Colors](int Index) { FChoice->SetColor(TColor(Colors->itemData(Index).toInt())); });
    Layout->addWidget(BuddyLabel("Colo&r:", Colors));
    Layout->addWidget(Colors);
    return Box;
  }

  QGroupBox *Sample() {
    auto *Box = new QGroupBox(QStringLiteral("Sample"));
    auto *Layout = new QVBoxLayout(Box);
    FSample = new QLabel(QStringLiteral("AaBbYyZz"));
    FSample->setObjectName(QStringLiteral("Sample"));
    FSample->setTextFormat(Qt::PlainText);
    FSample->setAlignment(Qt::AlignCenter);
    FSample->setMinimumSize(160, 60);
    Layout->addWidget(FSample);
    return Box;
  }

  void ShowSample() {
    FSample->setFont(FChoice->Handle());
    QPalette Palette = FSample->palette();
    Palette.setColor(QPalette::WindowText, ToQColor(FChoice->Color()));
    FSample->setPalette(Palette);
  }

  TFont *FChoice;
  const TFontDialogOptions FOptions;
  QLabel *FSample = nullptr;
};

}  // namespace

TFontDialog::TFontDialog(TComponent *AOwner) : TComponent(AOwner), FFont(new TFont(this)) {}

bool TFontDialog::Execute() {
  TFontDialogWindow Dialog(*this, QApplication::activeWindow());
  if (Dialog.exec() != QDialog::Accepted) return false;
  FFont->Assign(Dialog.Choice());
  return true;
}
