// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelAccessible.h"

#include "PanelReach.h"

#include <QPointer>
#include <QWidget>

namespace {

// The label objects of each panel that has any, by panel.
QHash<const QWidget *, THintLabelObjects *> &Panels() {
  static QHash<const QWidget *, THintLabelObjects *> Tables;
  return Tables;
}

bool Making = false;  // Qt's own interface is being made, to be wrapped

}  // namespace

// Qt's own interface of a panel or of one of its children, forwarded to in
// everything but what the labels add: a child's Label relation and its name,
// the panel's label objects after its own children.
class TLabelledAccessible final : public QAccessibleInterface {
public:
  TLabelledAccessible(QWidget *Widget, QAccessibleInterface *Own)
      : FWidget(Widget), FOwn(Own), FOwnId(QAccessible::uniqueId(Own)) {}
  // By its id: when the application ends, Qt's cache may have freed it first.
  ~TLabelledAccessible() override { QAccessible::deleteAccessibleInterface(FOwnId); }

  // Made by Qt's factories, which come after this one; Qt's cache holds
  // both, and frees this one with the widget, which frees Qt's.
  static QAccessibleInterface *Make(const QString &, QObject *Object) {
    if (Making || !Object->isWidgetType()) return nullptr;
    auto *Widget = static_cast<QWidget *>(Object);
    if (!Panels().contains(Widget) && !ParentOf(Widget)) return nullptr;
    Making = true;
    QAccessibleInterface *Own = QAccessible::queryAccessibleInterface(Widget);
    Making = false;
    return Own ? new TLabelledAccessible(Widget, Own) : nullptr;
  }

  bool isValid() const override { return FWidget && FOwn->isValid(); }
  QObject *object() const override { return FWidget; }
  QWindow *window() const override { return FOwn->window(); }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation Match) const override {
    auto Relations = FOwn->relations(Match);
    if (Match & QAccessible::Label)
      if (THintLabelObjects *Labels = Table(ParentOf(FWidget)))
        if (QAccessibleInterface *Label = Labels->LabelOf(FWidget)) Relations.append({Label, QAccessible::Label});
    return Relations;
  }
  QAccessibleInterface *focusChild() const override { return FOwn->focusChild(); }
  QAccessibleInterface *childAt(int X, int Y) const override { return FOwn->childAt(X, Y); }
  QAccessibleInterface *parent() const override { return FOwn->parent(); }
  QAccessibleInterface *child(int Index) const override {
    const int Own = FOwn->childCount();
    if (Index < Own) return FOwn->child(Index);
    THintLabelObjects *Labels = Table(FWidget);
    return Labels && Index - Own < Labels->FObjects.size()
               ? QAccessible::accessibleInterface(Labels->FObjects[Index - Own].Id)
               : nullptr;
  }
  int childCount() const override {
    THintLabelObjects *Labels = Table(FWidget);
    return FOwn->childCount() + (Labels ? int(Labels->FObjects.size()) : 0);
  }
  int indexOfChild(const QAccessibleInterface *Child) const override {
    const int Index = FOwn->indexOfChild(Child);
    THintLabelObjects *Labels = Table(FWidget);
    if (Index >= 0 || !Labels) return Index;
    const QAccessible::Id Id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(Child));
    for (qsizetype I = 0; I < Labels->FObjects.size(); ++I)
      if (Labels->FObjects[I].Id == Id) return FOwn->childCount() + int(I);
    return -1;
  }
  QString text(QAccessible::Text What) const override {
    // The name the panel gave from the label, or the program's own.
    if (What == QAccessible::Name && Table(ParentOf(FWidget)) && !FWidget->accessibleName().isEmpty())
      return FWidget->accessibleName();
    return FOwn->text(What);
  }
  void setText(QAccessible::Text What, const QString &Text) override { FOwn->setText(What, Text); }
  QRect rect() const override { return FOwn->rect(); }
  QAccessible::Role role() const override { return FOwn->role(); }
  QAccessible::State state() const override { return FOwn->state(); }
  QColor foregroundColor() const override { return FOwn->foregroundColor(); }
  QColor backgroundColor() const override { return FOwn->backgroundColor(); }
  void *interface_cast(QAccessible::InterfaceType Type) override { return FOwn->interface_cast(Type); }
  void virtual_hook(int Id, void *Data) override { FOwn->virtual_hook(Id, Data); }

private:
  static THintLabelObjects *Table(const QWidget *Panel) { return Panel ? Panels().value(Panel) : nullptr; }
  // The panel that labels Widget: its parent, or the panel of the container it lies in.
  static const QWidget *ParentOf(const QWidget *Widget) {
    return Widget ? ReachingPanel(Widget, [](const QWidget *Parent) { return Panels().contains(Parent); }) : nullptr;
  }

  const QPointer<QWidget> FWidget;  // Qt frees this with it
  QAccessibleInterface *const FOwn;
  const QAccessible::Id FOwnId;
};

// The object standing for one child's label: static text, as a QLabel's.
class TLabelAccessible final : public QAccessibleInterface {
public:
  TLabelAccessible(THintLabelObjects *Labels, QWidget *Child) : FLabels(Labels), FChild(Child) {}

  bool isValid() const override { return true; }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return FLabels->FPanel->window()->windowHandle(); }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation Match) const override {
    if (!(Match & QAccessible::Labelled)) return {};
    return {{QAccessible::queryAccessibleInterface(FChild), QAccessible::Labelled}};
  }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(FLabels->FPanel); }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text What) const override {
    return What == QAccessible::Name ? FLabels->FName(FChild) : QString();
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    const QRect Band = FLabels->FBand(FChild);
    return Band.isEmpty() ? QRect() : Band.translated(FLabels->FPanel->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State State;
    State.readOnly = true;
    State.invisible = !FLabels->FPanel->isVisible();
    return State;
  }

private:
  THintLabelObjects *const FLabels;  // which frees this before it goes
  QWidget *const FChild;              // the same
};

THintLabelObjects::THintLabelObjects(QWidget *Panel, std::function<QString(const QWidget *)> Name,
                                     std::function<QRect(const QWidget *)> Band)
    : FPanel(Panel), FName(std::move(Name)), FBand(std::move(Band)) {
  static const bool Installed = (QAccessible::installFactory(&TLabelledAccessible::Make), true);
  Q_UNUSED(Installed);
  Panels().insert(Panel, this);
}

THintLabelObjects::~THintLabelObjects() {
  while (!FObjects.isEmpty()) Free(FObjects.size() - 1);
  Panels().remove(FPanel);
}

qsizetype THintLabelObjects::IndexOf(const QWidget *Child) const {
  for (qsizetype I = 0; I < FObjects.size(); ++I)
    if (FObjects[I].Child == Child) return I;
  return -1;
}

QAccessibleInterface *THintLabelObjects::LabelOf(QWidget *Child) {
  const qsizetype Index = IndexOf(Child);
  if (Index >= 0) return QAccessible::accessibleInterface(FObjects[Index].Id);
  if (FName(Child).isEmpty()) return nullptr;
  auto *Label = new TLabelAccessible(this, Child);
  FObjects.append({Child, QAccessible::registerAccessibleInterface(Label)});
  return Label;
}

void THintLabelObjects::Changed(QWidget *Child) {
  const qsizetype Index = IndexOf(Child);
  if (Index >= 0) {
    if (FName(Child).isEmpty()) {
      Free(Index);
    } else {
      QAccessibleEvent Renamed(QAccessible::accessibleInterface(FObjects[Index].Id), QAccessible::NameChanged);
      QAccessible::updateAccessibility(&Renamed);
    }
  }
  // Qt may have made the child's interface before it came to the panel.
  if (!InReach(FPanel, Child)) return;
  QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Child);
  if (Interface && !dynamic_cast<TLabelledAccessible *>(Interface)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Interface));
    QAccessible::queryAccessibleInterface(Child);
  }
}

void THintLabelObjects::Forget(const QWidget *Child) {
  const qsizetype Index = IndexOf(Child);
  if (Index >= 0) Free(Index);
}

void THintLabelObjects::Free(qsizetype Index) {
  const QAccessible::Id Id = FObjects[Index].Id;
  FObjects.removeAt(Index);
  QAccessible::deleteAccessibleInterface(Id);
}
