// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Controls.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

Qt::CursorShape CursorShape(TCursor Cursor) {
  switch (Cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSize: return Qt::SizeAllCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    default: return Qt::ArrowCursor;
  }
}

// Calls Action on each child control of Control, if it can have any.
template <typename TAction>
void ForEachChild(TControl *Control, TAction Action) {
  if (auto *Win = qobject_cast<TWinControl *>(Control))
    for (int I = 0; I < Win->ControlCount(); ++I) Action(Win->Controls(I));
}

// Searched from both ends at once: children leave last first when they are
// freed, and first first when moved in order, so either costs one step each.
template <typename T>
void EraseFrom(std::vector<T *> &List, const void *Item) {
  for (size_t Low = 0, High = List.size(); Low < High; ++Low) {
    if (List[--High] == Item) {
      List.erase(List.begin() + std::ptrdiff_t(High));
      return;
    }
    if (List[Low] == Item) {
      List.erase(List.begin() + std::ptrdiff_t(Low));
      return;
    }
  }
}

// Qt works out right and bottom edges in int: keep what a widget gets within
// Qt's own size limit, whatever bounds the control holds.
QRect WidgetGeometry(int Left, int Top, int Width, int Height) {
  const auto Fit = [](int Value, int Low) { return std::clamp(Value, Low, QWIDGETSIZE_MAX); };
  return QRect(Fit(Left, -QWIDGETSIZE_MAX), Fit(Top, -QWIDGETSIZE_MAX), Fit(Width, 0), Fit(Height, 0));
}

}  // namespace

// The widget of a self-painting control: each paint binds the control's canvas
// to the painter and to the part of the widget the paint is for.
class TCustomControlWidget : public TControlWidget<QWidget> {
public:
  using TControlWidget::TControlWidget;
  TCustomControl *FPainted = nullptr;

protected:
  void paintEvent(QPaintEvent *Event) override {
    if (!FPainted) return;
    QPainter Painter(this);
    FPainted->PaintWindow(&Painter, Event->region());
  }
};

TControl::TControl(TComponent *AOwner, QWidget *AHandle, TWidgetLink *Link) : TComponent(AOwner), FHandle(AHandle) {
  if (Link) {
    (FLink = Link)->FControl = this;
  } else {
    FHandle->installEventFilter(this);
    connect(FHandle, &QObject::destroyed, this, [this] { FHandle = nullptr; });
  }
  // A widget in a parent takes its font from it, as a control that follows its
  // parent's font shows it; a window of its own needs the font said.
  if (!FHandle->parentWidget()) {
    MakeFont();
    FHandle->setFont(FFont->Handle());
  }
}

TControl::~TControl() {
  if (FHandle) Unlink();
  if (FParent) FParent->RemoveControl(this);
  delete FHandle;
}

void TControl::Unlink() {
  if (FLink) {
    FLink->FControl = nullptr;
  } else {
    FHandle->removeEventFilter(this);
    disconnect(FHandle, &QObject::destroyed, this, nullptr);
  }
}

QWidget *TControl::WidgetParentFor(TComponent *AOwner) {
  auto *Owner = qobject_cast<TControl *>(AOwner);
  return Owner ? Owner->Handle() : nullptr;
}

TFont *TControl::Font() const {
  if (!FFont) const_cast<TControl *>(this)->MakeFont();
  return FFont;
}

void TControl::MakeFont() {
  FFont = new TFont(this);
  if (FParentFont && FParent) FFont->Assign(FParent->Font());
  connect(FFont, &TFont::Changed, this, [this] {
    if (!FFollowingParent) FParentFont = false;
    FontChanged();
  });
}

void TControl::SetParent(TWinControl *AParent) {
  if (AParent == FParent) return;
  // A widget leaving for no parent keeps the font it showed, now as its own.
  if (!AParent && !FFont && FHandle) {
    MakeFont();
    FHandle->setFont(FFont->Handle());
  }
  if (FParent) FParent->RemoveControl(this);
  FParent = AParent;
  if (!FHandle) return;
  if (!FParent) {
    FHandle->hide();
    FHandle->setParent(nullptr);
    return;
  }
  // The widget joins the parent's window first, so the tab chain can link it.
  FHandle->setParent(FParent->Handle());
  FParent->InsertControl(this);
  FHandle->setGeometry(WidgetGeometry(FLeft, FTop, FWidth, FHeight));
  FHandle->setVisible(FVisible);
  ParentFontChanged();
  ParentColorChanged();
  UpdateShowHint();
  FParent->ChildChanged(this);
  if (FAlign != alNone) FParent->AlignControls();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const auto Coordinate = [](int Value) { return std::clamp(Value, MinCoordinate, MaxCoordinate); };
  ALeft = Coordinate(ALeft);
  ATop = Coordinate(ATop);
  AWidth = Coordinate(AWidth);
  AHeight = Coordinate(AHeight);
  const bool Resize = AWidth != FWidth || AHeight != FHeight;
  const TRect Old = BoundsRect();
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  if (FHandle) FHandle->setGeometry(WidgetGeometry(FLeft, FTop, FWidth, FHeight));
  if (FParent && !(Old == BoundsRect())) FParent->ChildBoundsChanged(this, Old);
  if (Resize) Resized();
  if (FAlign != alNone && FParent) FParent->AlignControls();
}

void TControl::SetCursor(TCursor Value) {
  FCursor = Value;
  if (!FHandle) return;
  if (Value == crDefault)
    FHandle->unsetCursor();
  else
    FHandle->setCursor(CursorShape(Value));
}

void TControl::SetHint(const QString &Value) {
  FHint = Value;
  if (FParent) FParent->ChildChanged(this);
}

void TControl::SetShowHint(bool Value) {
  FShowHint = Value;
  FParentShowHint = false;
  UpdateShowHint();
}

void TControl::SetParentShowHint(bool Value) {
  FParentShowHint = Value;
  UpdateShowHint();
}

void TControl::UpdateShowHint() {
  if (FParentShowHint && FParent) FShowHint = FParent->ShowHint();
  ForEachChild(this, [](TControl *Child) {
    if (Child->FParentShowHint) Child->UpdateShowHint();
  });
}

bool TControl::ShowHintPopUp(QHelpEvent *Event) {
  if (!FShowHint || FHint.isEmpty()) return false;
  // Rich text made only of escaped characters, so a hint never reads as markup.
  QToolTip::showText(Event->globalPos(), QStringLiteral("<qt>") + FHint.toHtmlEscaped() + QStringLiteral("</qt>"),
                     FHandle);
  return true;
}

void TControl::SetAlign(TAlign Value) {
  FAlign = Value;
  if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool Value) {
  FVisible = Value;
  if (FHandle && FParent) FHandle->setVisible(Value);
  if (FParent && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetEnabled(bool Value) {
  FEnabled = Value;
  if (FHandle) FHandle->setEnabled(Value);
}

void TControl::SetCaption(const QString &Value) {
  FCaption = Value;
  TextChanged();
  Invalidate();
}

void TControl::SetColor(TColor Value) {
  FColor = Value;
  if (!FFollowingParent) FParentColor = false;
  ColorChanged();
}

void TControl::SetParentColor(bool Value) {
  FParentColor = Value;
  ParentColorChanged();
}

void TControl::SetParentFont(bool Value) {
  FParentFont = Value;
  // A font of its own starts as a copy of the one it follows.
  if (!Value && !FFont) {
    MakeFont();
    FontChanged();
  }
  ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  if (!FFont) {
    // Qt has already passed the parent widget's font on to this one.
    FontChanged();
    return;
  }
  FFollowingParent = true;
  FFont->Assign(FParent->Font());
  FFollowingParent = false;
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  FFollowingParent = true;
  SetColor(FParent->Color());
  FFollowingParent = false;
}

void TControl::FontChanged() {
  if (FHandle && FFont) {
    FHandle->setFont(FFont->Handle());
    // System colours stay with the theme; only a fixed colour is pinned.
    if (FFont->Color() >= 0) {
      QPalette Palette = FHandle->palette();
      const QColor Text = ToQColor(FFont->Color());
      for (QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Palette.setColor(Role, Text);
      FHandle->setPalette(Palette);
    }
  }
  ForEachChild(this, [](TControl *Child) { Child->ParentFontChanged(); });
  Invalidate();
}

void TControl::ColorChanged() {
  if (FHandle && FColor >= 0) {
    QPalette Palette = FHandle->palette();
    Palette.setColor(FHandle->backgroundRole(), ToQColor(FColor));
    FHandle->setPalette(Palette);
  }
  ForEachChild(this, [](TControl *Child) { Child->ParentColorChanged(); });
  Invalidate();
}

void TControl::Invalidate() {
  if (FHandle) FHandle->update();
}

void TControl::Update() {
  if (FHandle && FHandle->isVisible()) FHandle->repaint();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

bool TControl::Reading() const {
  for (const TComponent *C = this; C; C = C->Owner())
    if (C->Loading()) return true;
  return false;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

bool TControl::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched != FHandle) return false;
  switch (Event->type()) {
    case QEvent::Resize: {
      const QSize S = FHandle->size();
      if (S.width() != std::max(0, FWidth) || S.height() != std::max(0, FHeight)) {
        const TRect Old = BoundsRect();
        FWidth = S.width();
        FHeight = S.height();
        if (FParent) FParent->ChildBoundsChanged(this, Old);
        Resized();
      }
      break;
    }
    // A child moved by Qt (a layout, QWidget::move) is where it shows; a window
    // keeps the place its form gave it, wherever the window manager puts it.
    case QEvent::Move:
      if (!FHandle->isWindow() && FHandle->pos() != WidgetGeometry(FLeft, FTop, FWidth, FHeight).topLeft()) {
        const TRect Old = BoundsRect();
        FLeft = FHandle->x();
        FTop = FHandle->y();
        if (FParent) FParent->ChildBoundsChanged(this, Old);
      }
      break;
    case QEvent::MouseButtonPress:
      if (OnMouseDown) OnMouseDown(this);
      break;
    case QEvent::MouseMove:
      if (OnMouseMove) OnMouseMove(this);
      break;
    case QEvent::MouseButtonRelease: {
      if (OnMouseUp) OnMouseUp(this);
      auto *Mouse = static_cast<QMouseEvent *>(Event);
      if (FClickOnMouseUp && Mouse->button() == Qt::LeftButton && FHandle->rect().contains(Mouse->position().toPoint()))
        Click();
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (OnDblClick) OnDblClick(this);
      break;
    // The pop-up is shown here rather than through the widget's tool tip, which
    // would also be reported to screen readers as the control's description.
    case QEvent::ToolTip:
      if (ShowHintPopUp(static_cast<QHelpEvent *>(Event))) return true;
      break;
    default: break;
  }
  return false;
}

TWinControl::~TWinControl() {
  // The widget goes first and Qt frees the children's widgets with it in one
  // pass; freeing them one by one from the end would make Qt search its child
  // list for each. Then the child controls, while this control is still whole;
  // each takes itself off the lists, which it finds at their ends. Those this
  // control owns (a form's, or a panel's own) leave it and are freed with its
  // other components, where Qt is spared that search too (~TComponent).
  if (QWidget *Widget = Handle()) {
    Unlink();
    FHandle = nullptr;
    delete Widget;
  }
  if (!FChildren) return;
  const auto Owned = [this](TControl *C) {
    if (C->Owner() != this) return false;
    C->FParent = nullptr;
    return true;
  };
  std::erase_if(FChildren->Graphic, Owned);
  std::erase_if(FChildren->Windowed, Owned);
  FChildren->Tab.clear();
  while (!FChildren->Windowed.empty()) delete FChildren->Windowed.back();
  while (!FChildren->Graphic.empty()) delete FChildren->Graphic.back();
}

TControl *TWinControl::Controls(int Index) const {
  static const TChildLists None;
  const TChildLists &Lists = FChildren ? *FChildren : None;
  const auto Graphic = int(Lists.Graphic.size());
  if (Index < Graphic) return Lists.Graphic.at(size_t(Index));
  return Lists.Windowed.at(size_t(Index - Graphic));
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto &List = Parent()->FChildren->Tab;
  return int(std::find(List.begin(), List.end(), this) - List.begin());
}

void TWinControl::SetTabOrder(int Value) {
  if (Reading()) FStoredTabOrder = Value;
  if (!Parent()) return;
  auto &List = Parent()->FChildren->Tab;
  EraseFrom(List, this);
  const int Position = std::clamp(Value, 0, int(List.size()));
  List.insert(List.begin() + Position, this);
  Parent()->ChainTabOrder();
}

void TWinControl::SetTabStop(bool Value) {
  FTabStop = Value;
  if (!Handle()) return;
  const Qt::FocusPolicy Policy = Handle()->focusPolicy();
  Handle()->setFocusPolicy(Value ? Qt::FocusPolicy(Policy | Qt::TabFocus) : Qt::FocusPolicy(Policy & ~Qt::TabFocus));
}

bool TWinControl::Focused() const { return Handle() && Handle()->hasFocus(); }

bool TWinControl::CanFocus() const { return Handle() && Handle()->isEnabled() && Handle()->focusPolicy() != Qt::NoFocus; }

void TWinControl::SetFocus() {
  if (Handle()) Handle()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::AlignControls() {
  // While a form is read, a child's bounds, alignment and visibility come one
  // by one, in the text's order; aligning then would leave the result to that
  // order. The read aligns once it is complete (Loaded).
  if (FAligning || Reading()) return;
  FAligning = true;
  // The edges move in 64 bits, so that children of any size cannot overflow them.
  const TRect A = AlignRect();
  qint64 L = A.Left, T = A.Top, R = A.Right, B = A.Bottom;
  const auto Int = [](qint64 V) { return int(std::clamp<qint64>(V, INT_MIN, INT_MAX)); };
  for (TAlign Kind : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (int I = 0; I < ControlCount(); ++I) {
      TControl *C = Controls(I);
      if (C->Align() != Kind || !C->Visible()) continue;
      const int W = C->Width(), H = C->Height();
      switch (Kind) {
        case alTop: C->SetBounds(Int(L), Int(T), Int(R - L), H); T += H; break;
        case alBottom: C->SetBounds(Int(L), Int(B - H), Int(R - L), H); B -= H; break;
        case alLeft: C->SetBounds(Int(L), Int(T), W, Int(B - T)); L += W; break;
        case alRight: C->SetBounds(Int(R - W), Int(T), W, Int(B - T)); R -= W; break;
        default: C->SetBounds(Int(L), Int(T), Int(R - L), Int(B - T)); break;
      }
    }
  }
  FAligning = false;
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // A form gives each child its place as it is read, before the children that
  // follow it exist: one read early with a late place may sit too far forward.
  const auto Key = [](const TWinControl *C) { return C->FStoredTabOrder >= 0 ? C->FStoredTabOrder : INT_MAX; };
  if (!FChildren) return;
  auto &Tab = FChildren->Tab;
  std::stable_sort(Tab.begin(), Tab.end(), [&](const TWinControl *A, const TWinControl *B) { return Key(A) < Key(B); });
  for (TWinControl *C : Tab) C->FStoredTabOrder = -1;
  ChainTabOrder();
  AlignControls();
}

void TWinControl::Resized() {
  AlignControls();
  if (OnResize) OnResize(this);
}

bool TWinControl::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == Handle()) {
    if (Event->type() == QEvent::FocusIn && OnEnter) OnEnter(this);
    if (Event->type() == QEvent::FocusOut && OnExit) OnExit(this);
  }
  return TControl::eventFilter(Watched, Event);
}

void TWinControl::InsertControl(TControl *AControl) {
  if (!FChildren) FChildren = std::make_unique<TChildLists>();
  if (auto *Win = qobject_cast<TWinControl *>(AControl)) {
    FChildren->Windowed.push_back(Win);
    auto &Tab = FChildren->Tab;
    Tab.push_back(Win);
    // Joining at the end needs one link, not the whole chain again.
    if (Tab.size() > 1 && Tab[Tab.size() - 2]->Handle() && Win->Handle())
      QWidget::setTabOrder(Tab[Tab.size() - 2]->Handle(), Win->Handle());
  } else {
    FChildren->Graphic.push_back(AControl);
  }
  ChildCountChanged();
}

void TWinControl::RemoveControl(TControl *AControl) {
  // Asked of a flag: a child leaving as it is freed is no longer a TWinControl to qobject_cast.
  if (AControl->FWindowed) {
    EraseFrom(FChildren->Windowed, AControl);
    EraseFrom(FChildren->Tab, AControl);
  } else {
    EraseFrom(FChildren->Graphic, AControl);
  }
  AControl->FParent = nullptr;
  ChildCountChanged();
  ChildChanged(AControl);
}

void TWinControl::ChainTabOrder() {
  if (!FChildren) return;
  const auto &Tab = FChildren->Tab;
  for (size_t I = 1; I < Tab.size(); ++I)
    if (Tab[I - 1]->Handle() && Tab[I]->Handle()) QWidget::setTabOrder(Tab[I - 1]->Handle(), Tab[I]->Handle());
}

TCustomControl::TCustomControl(TComponent *AOwner)
    : TWinControl(AOwner, TCustomControlWidget::Make<TCustomControlWidget>(AOwner)), FCanvas(new TCanvas(this)) {
  static_cast<TCustomControlWidget *>(Handle())->FPainted = this;
  Handle()->setAttribute(Qt::WA_OpaquePaintEvent);
  Handle()->setFocusPolicy(Qt::NoFocus);
}

// Room for each child's hint and a few texts of the control's own (a caption).
void TCustomControl::ChildCountChanged() { FCanvas->SetTextCacheLimit(ControlCount() + 16); }

TCustomControl::~TCustomControl() {
  if (Handle()) static_cast<TCustomControlWidget *>(Handle())->FPainted = nullptr;
}

void TCustomControl::PaintWindow(QPainter *Painter, const QRegion &Region) {
  FCanvas->BeginPaint(Painter, Region);
  Paint();
  FCanvas->EndPaint();
}
