// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "TabNotBk.h"

#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Tabs of at least a set width, so that a row of them spans the notebook.
class TNotebookTabBar : public QTabBar {
public:
  void SetTabWidth(int Value) {
    FTabWidth = Value;
    // Setting the icon size is what makes the tab bar lay its tabs out anew.
    setIconSize(iconSize());
  }

protected:
  QSize tabSizeHint(int Index) const override {
    const QSize Hint = QTabBar::tabSizeHint(Index);
    return {std::max(Hint.width(), FTabWidth), Hint.height()};
  }

private:
  int FTabWidth = 0;
};

// Pages start 5 pixels in from the notebook's left and 26 down from its top,
// below the tabs, and keep 5 from its right and bottom, whatever the style.
class TNotebookStyle : public QProxyStyle {
public:
  QRect subElementRect(SubElement Element, const QStyleOption *Option, const QWidget *Widget) const override {
    if (Element != SE_TabWidgetTabContents || !Widget) return QProxyStyle::subElementRect(Element, Option, Widget);
    const QSize Size = Widget->size();
    return QRect(5, 26, std::max(0, Size.width() - 10), std::max(0, Size.height() - 31));
  }
};

class TNotebookWidget : public QTabWidget {
public:
  TNotebookWidget() : Bar(new TNotebookTabBar) {
    static TNotebookStyle *const PageStyle = new TNotebookStyle;
    setStyle(PageStyle);
    setTabBar(Bar);
  }
  TNotebookTabBar *const Bar;
};

}  // namespace

// --- TTabPage ---

TTabPage::TTabPage(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  // A page shows its own colour, as the controls on it do, not the style's pane.
  Handle()->setAutoFillBackground(true);
}

TTabbedNotebook *TTabPage::Notebook() const { return qobject_cast<TTabbedNotebook *>(Parent()); }

void TTabPage::SetParent(TWinControl *AParent) {
  TWinControl::SetParent(AParent);
  if (TTabbedNotebook *Book = Notebook()) Book->AddPage(this);
}

void TTabPage::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (!Notebook()) TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TTabPage::TextChanged() {
  if (TTabbedNotebook *Book = Notebook()) Book->PageCaptionChanged(this);
}

// --- TTabbedNotebook ---

TTabbedNotebook::TTabbedNotebook(TComponent *AOwner)
    : TWinControl(AOwner, new TNotebookWidget), FTabFont(new TFont(this)) {
  FTabFont->SetColor(clBtnText);
  SetBounds(0, 0, 300, 250);
  SetTabStop(true);
  ApplyTabFont();
  connect(FTabFont, &TFont::Changed, this, &TTabbedNotebook::ApplyTabFont);
  connect(Tabs(), &QTabWidget::currentChanged, this, [this](int Index) {
    if (Index >= 0 && !FAddingPage) FPageIndex = Index;
  });
}

TTabbedNotebook::~TTabbedNotebook() {
  // The pages go before the widget does; their leaving must not reach this half-destroyed notebook.
  if (Handle()) Handle()->blockSignals(true);
}

QTabWidget *TTabbedNotebook::Tabs() const { return static_cast<QTabWidget *>(Handle()); }

int TTabbedNotebook::PageCount() const { return Tabs()->count(); }

TTabPage *TTabbedNotebook::Pages(int Index) const {
  const QWidget *Page = Tabs()->widget(Index);
  for (int I = 0; I < ControlCount(); ++I)
    if (Controls(I)->Handle() == Page) return qobject_cast<TTabPage *>(Controls(I));
  return nullptr;
}

void TTabbedNotebook::SetPageIndex(int Value) {
  FPageIndex = Value;
  if (Value >= 0 && Value < Tabs()->count()) Tabs()->setCurrentIndex(Value);
}

void TTabbedNotebook::SetTabsPerRow(int Value) {
  FTabsPerRow = std::max(1, Value);
  ApplyTabWidth();
}

void TTabbedNotebook::Resized() {
  TWinControl::Resized();
  ApplyTabWidth();
}

void TTabbedNotebook::AddPage(TTabPage *Page) {
  if (Tabs()->indexOf(Page->Handle()) >= 0) return;
  FAddingPage = true;
  Tabs()->addTab(Page->Handle(), Page->Caption());
  FAddingPage = false;
  if (Tabs()->count() - 1 == FPageIndex) Tabs()->setCurrentIndex(FPageIndex);
}

void TTabbedNotebook::PageCaptionChanged(TTabPage *Page) {
  Tabs()->setTabText(Tabs()->indexOf(Page->Handle()), Page->Caption());
}

void TTabbedNotebook::ApplyTabFont() {
  QTabBar *Bar = Tabs()->tabBar();
  Bar->setFont(FTabFont->Handle());
  // System colours stay with the theme; only a fixed colour is pinned.
  if (FTabFont->Color() >= 0) {
    QPalette Palette = Bar->palette();
    Palette.setColor(QPalette::WindowText, ToQColor(FTabFont->Color()));
    Palette.setColor(QPalette::ButtonText, ToQColor(FTabFont->Color()));
    Bar->setPalette(Palette);
  }
}

void TTabbedNotebook::ApplyTabWidth() {
  static_cast<TNotebookWidget *>(Tabs())->Bar->SetTabWidth(Width() / FTabsPerRow);
}
