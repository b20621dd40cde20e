// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelAccessible.h"

#include "OrvelPanel.h"
#include "PanelReach.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>

namespace {

// The label objects of each panel that has any, by panel.
QHash<const QWidget *, LabelObjects *> &tables() {
  static QHash<const QWidget *, LabelObjects *> byPanel;
  return byPanel;
}

// The table of the panel that labels field: its parent's, or that of the
// panel whose container it lies in.
LabelObjects *tableOfParent(const QWidget *field) {
  const QWidget *panel =
      field ? ReachingPanel(field, [](const QWidget *parent) { return tables().contains(parent); }) : nullptr;
  return LabelObjects::of(panel);
}

// The role Qt gives the common kinds of field.
QAccessible::Role roleOf(const QWidget *field) {
  if (qobject_cast<const QLineEdit *>(field) || qobject_cast<const QPlainTextEdit *>(field) ||
      qobject_cast<const QTextEdit *>(field))
    return QAccessible::EditableText;
  if (qobject_cast<const QComboBox *>(field)) return QAccessible::ComboBox;
  if (qobject_cast<const QAbstractSpinBox *>(field)) return QAccessible::SpinBox;
  if (qobject_cast<const QCheckBox *>(field)) return QAccessible::CheckBox;
  if (qobject_cast<const QRadioButton *>(field)) return QAccessible::RadioButton;
  if (qobject_cast<const QAbstractButton *>(field)) return QAccessible::Button;
  if (qobject_cast<const QScrollBar *>(field)) return QAccessible::ScrollBar;
  if (qobject_cast<const QDial *>(field)) return QAccessible::Dial;
  if (qobject_cast<const QAbstractSlider *>(field)) return QAccessible::Slider;
  if (qobject_cast<const QProgressBar *>(field)) return QAccessible::ProgressBar;
  if (qobject_cast<const QLabel *>(field)) return QAccessible::StaticText;
  if (qobject_cast<const QGroupBox *>(field)) return QAccessible::Grouping;
  return QAccessible::Client;
}

// The panel: Qt's plain widget interface, with the label objects listed after
// its own children.
class PanelAccessible final : public QAccessibleWidget {
public:
  explicit PanelAccessible(QWidget *panel) : QAccessibleWidget(panel, QAccessible::Border) {}

  int childCount() const override {
    const LabelObjects *labels = LabelObjects::of(widget());
    return QAccessibleWidget::childCount() + (labels ? int(labels->count()) : 0);
  }
  QAccessibleInterface *child(int index) const override {
    const int own = QAccessibleWidget::childCount();
    if (index < own) return QAccessibleWidget::child(index);
    const LabelObjects *labels = LabelObjects::of(widget());
    return labels ? labels->at(index - own) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    const int index = QAccessibleWidget::indexOfChild(child);
    const LabelObjects *labels = LabelObjects::of(widget());
    if (index >= 0 || !labels) return index;
    const qsizetype label = labels->indexOf(child);
    return label < 0 ? -1 : QAccessibleWidget::childCount() + int(label);
  }
};

// A labelled field: what Qt's interface of its kind reports that a screen
// reader needs (role, state, value, the text of a line edit, the press and
// toggle of a button), and the Label relation. Qt's own kinds are not public,
// and a second interface for the same widget is refused by Qt's cache.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleValueInterface,
                              public QAccessibleTextInterface {
public:
  explicit FieldAccessible(QWidget *field) : QAccessibleWidget(field, roleOf(field)), field(field) {
    made().insert(field, this);
  }
  ~FieldAccessible() override { made().remove(key); }

  // The interface made for field, if one is.
  static FieldAccessible *of(const QWidget *field) { return made().value(field); }

  QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
      if (LabelObjects *labels = tableOfParent(field))
        if (QAccessibleInterface *label = labels->labelOf(field)) found.append({label, QAccessible::Label});
    return found;
  }

  QString text(QAccessible::Text what) const override {
    if (what == QAccessible::Name) return name();
    if (what != QAccessible::Value || !field) return QAccessibleWidget::text(what);
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
      return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    if (const auto *box = qobject_cast<const QComboBox *>(field)) return box->currentText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(field)) return spin->text();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(field)) return QString::number(slider->value());
    if (const auto *bar = qobject_cast<const QProgressBar *>(field)) return bar->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field)) return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(field)) return rich->toPlainText();
    return QAccessibleWidget::text(what);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!field) return state;
    if (const auto *button = qobject_cast<const QAbstractButton *>(field)) {
      state.checkable = button->isCheckable();
      state.checked = button->isChecked();
      state.pressed = button->isDown();
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(field)) {
      state.editable = true;  // as Qt has it, read-only or not
      state.readOnly = edit->isReadOnly();
      state.passwordEdit = edit->echoMode() != QLineEdit::Normal;
      state.selectableText = true;
    } else if (const auto *box = qobject_cast<const QComboBox *>(field)) {
      state.editable = box->isEditable();
      state.expandable = true;
    } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field)) {
      state.editable = !plain->isReadOnly();
      state.readOnly = plain->isReadOnly();
      state.multiLine = true;
    } else if (const auto *rich = qobject_cast<const QTextEdit *>(field)) {
      state.editable = !rich->isReadOnly();
      state.readOnly = rich->isReadOnly();
      state.multiLine = true;
    }
    return state;
  }

  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && (spinBox() || slider()))
      return static_cast<QAccessibleValueInterface *>(this);
    if (type == QAccessible::TextInterface && lineEdit()) return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (qobject_cast<const QAbstractButton *>(field) && field->isEnabled())
      names << (static_cast<const QAbstractButton *>(field.data())->isCheckable() ? toggleAction() : pressAction());
    if (qobject_cast<const QComboBox *>(field) && field->isEnabled()) names << showMenuAction() << pressAction();
    return names;
  }
  void doAction(const QString &action) override {
    if (!field || !field->isEnabled()) return;
    auto *button = qobject_cast<QAbstractButton *>(field);
    if (button && (action == pressAction() || action == toggleAction())) return button->animateClick();
    auto *box = qobject_cast<QComboBox *>(field);
    if (box && (action == showMenuAction() || action == pressAction())) return box->showPopup();
    QAccessibleWidget::doAction(action);
  }

  // The value of a spin box (QSpinBox, QDoubleSpinBox) or a slider.
  QVariant currentValue() const override { return valueProperty(); }
  void setCurrentValue(const QVariant &value) override {
    if (QObject *holder = valueHolder()) holder->setProperty("value", value);
  }
  QVariant maximumValue() const override { return valueHolderProperty("maximum"); }
  QVariant minimumValue() const override { return valueHolderProperty("minimum"); }
  QVariant minimumStepSize() const override {
    return slider() ? QVariant(slider()->singleStep()) : valueHolderProperty("singleStep");
  }

  // The text of a line edit, or of a spin box's.
  void selection(int index, int *start, int *end) const override {
    *start = *end = 0;
    if (const QLineEdit *edit = lineEdit(); edit && index == 0 && edit->hasSelectedText()) {
      *start = edit->selectionStart();
      *end = *start + int(edit->selectedText().size());
    }
  }
  int selectionCount() const override { return lineEdit() && lineEdit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    if (QLineEdit *edit = lineEdit()) edit->deselect();
  }
  void setSelection(int, int start, int end) override {
    if (QLineEdit *edit = lineEdit()) edit->setSelection(start, end - start);
  }
  int cursorPosition() const override { return lineEdit() ? lineEdit()->cursorPosition() : 0; }
  void setCursorPosition(int position) override {
    if (QLineEdit *edit = lineEdit()) edit->setCursorPosition(position);
  }
  QString text(int start, int end) const override {
    const QString shown = lineEdit() ? lineEdit()->displayText() : QString();  // a password masked
    return start < 0 || end < start ? QString() : shown.mid(start, end - start);
  }
  int characterCount() const override { return lineEdit() ? int(lineEdit()->displayText().size()) : 0; }
  // Where a character lies is known to the line edit alone.
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint &) const override { return -1; }
  void scrollToSubstring(int start, int) override { setCursorPosition(start); }
  QString attributes(int offset, int *start, int *end) const override {
    *start = *end = offset;
    return QString();
  }

private:
  // The name the program or the panel gave, else the text the widget shows.
  QString name() const {
    QString given = QAccessibleWidget::text(QAccessible::Name);
    if (!given.isEmpty() || !field) return given;
    if (const auto *button = qobject_cast<const QAbstractButton *>(field)) return withoutMnemonic(button->text());
    if (const auto *label = qobject_cast<const QLabel *>(field)) return withoutMnemonic(label->text());
    if (const auto *group = qobject_cast<const QGroupBox *>(field)) return withoutMnemonic(group->title());
    return given;
  }
  static QString withoutMnemonic(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
      if (text[i] == QLatin1Char('&')) text.remove(i, 1);  // "&&" leaves one '&', skipped by ++i
    return text;
  }
  static QHash<const QWidget *, FieldAccessible *> &made() {
    static QHash<const QWidget *, FieldAccessible *> byField;
    return byField;
  }
  // The line edit whose text the field's text is: the field itself, or a spin box's own.
  QLineEdit *lineEdit() const {
    if (auto *edit = qobject_cast<QLineEdit *>(field)) return edit;
    return spinBox() ? spinBox()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  }
  QAbstractSlider *slider() const { return qobject_cast<QAbstractSlider *>(field); }
  QAbstractSpinBox *spinBox() const { return qobject_cast<QAbstractSpinBox *>(field); }
  // QSpinBox and QDoubleSpinBox have value, minimum and maximum properties; so has a slider.
  QObject *valueHolder() const { return slider() ? static_cast<QObject *>(slider()) : spinBox(); }
  QVariant valueHolderProperty(const char *name) const {
    QObject *holder = valueHolder();
    return holder ? holder->property(name) : QVariant();
  }
  QVariant valueProperty() const { return valueHolderProperty("value"); }

  const QPointer<QWidget> field;
  const QWidget *const key = field;  // compared only, after the field may have gone
};

// The object standing for one child's label: static text, as a QLabel's.
class LabelAccessible final : public QAccessibleInterface {
public:
  LabelAccessible(OrvelPanel *panel, QWidget *field) : panel(panel), field(field) {}

  bool isValid() const override { return panel && field; }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return panel ? panel->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    if (!(match & QAccessible::Labelled) || !field) return {};
    return {{QAccessible::queryAccessibleInterface(field), QAccessible::Labelled}};
  }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *parent() const override {
    return panel ? QAccessible::queryAccessibleInterface(panel) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text what) const override {
    const LabelObjects *labels = panel ? LabelObjects::of(panel) : nullptr;
    return what == QAccessible::Name && labels && field ? labels->nameOf(field) : QString();
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    if (!panel || !field) return QRect();
    const QRect band = panel->labelRect(field);
    return band.isEmpty() ? QRect() : band.translated(panel->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !panel || !panel->isVisible();
    return state;
  }

private:
  const QPointer<OrvelPanel> panel;
  const QPointer<QWidget> field;
};

// Makes the one interface of a panel and of each labelled field in it. A
// field is answered for at its own class, before any factory is asked for a
// class it derives from; a field that is not labelled is left to Qt.
QAccessibleInterface *makeInterface(const QString &className, QObject *object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto *widget = static_cast<QWidget *>(object);
  if (className == QLatin1String(OrvelPanel::staticMetaObject.className()) && LabelObjects::of(widget))
    return new PanelAccessible(widget);
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  const LabelObjects *labels = tableOfParent(widget);
  return labels && labels->panel()->isLabelled(widget) ? new FieldAccessible(widget) : nullptr;
}

}  // namespace

LabelObjects::LabelObjects(OrvelPanel *panel, std::function<QString(const QWidget *)> name)
    : owner(panel), name(std::move(name)) {
  static const bool installed = (QAccessible::installFactory(&makeInterface), true);
  Q_UNUSED(installed);
  tables().insert(panel, this);
}

LabelObjects::~LabelObjects() {
  while (!objects.isEmpty()) free(objects.size() - 1);
  tables().remove(owner);
}

LabelObjects *LabelObjects::of(const QWidget *panel) { return panel ? tables().value(panel) : nullptr; }

qsizetype LabelObjects::indexOf(const QWidget *child) const {
  for (qsizetype i = 0; i < objects.size(); ++i)
    if (objects[i].child == child) return i;
  return -1;
}

qsizetype LabelObjects::indexOf(const QAccessibleInterface *label) const {
  const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(label));
  for (qsizetype i = 0; i < objects.size(); ++i)
    if (objects[i].id == id) return i;
  return -1;
}

QAccessibleInterface *LabelObjects::at(qsizetype index) const {
  return index >= 0 && index < objects.size() ? QAccessible::accessibleInterface(objects[index].id) : nullptr;
}

QAccessibleInterface *LabelObjects::labelOf(QWidget *child) {
  const qsizetype index = indexOf(child);
  if (index >= 0) return at(index);
  if (name(child).isEmpty()) return nullptr;
  auto *label = new LabelAccessible(owner, child);
  objects.append({child, QAccessible::registerAccessibleInterface(label)});
  return label;
}

void LabelObjects::changed(QWidget *child) {
  const qsizetype index = indexOf(child);
  if (index >= 0) {
    if (name(child).isEmpty()) {
      free(index);
    } else {
      QAccessibleEvent renamed(at(index), QAccessible::NameChanged);
      QAccessible::updateAccessibility(&renamed);
    }
  }
  // Qt may have made its own interface of the child before its label came;
  // the one made here stays while the child is on the panel, so that a
  // reader keeps the same object as the label comes and goes.
  if (FieldAccessible::of(child) || !owner->isLabelled(child)) return;
  QAccessibleInterface *own = QAccessible::queryAccessibleInterface(child);
  if (own && !FieldAccessible::of(child)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(own));
    QAccessible::queryAccessibleInterface(child);
  }
}

void LabelObjects::forget(const QWidget *child) {
  if (const qsizetype index = indexOf(child); index >= 0) free(index);
  if (FieldAccessible *made = FieldAccessible::of(child))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool LabelObjects::holds(const QWidget *child) const { return indexOf(child) >= 0 || FieldAccessible::of(child); }

void LabelObjects::free(qsizetype index) {
  const QAccessible::Id id = objects[index].id;
  objects.removeAt(index);
  QAccessible::deleteAccessibleInterface(id);
}
