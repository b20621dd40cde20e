#pragma once
// The hint-label panel for plain Qt programs: a frame that labels each of its
// child widgets with the widget's own tool tip.

#include "HintLabels.h"
#include "OrvelPanelExport.h"

#include <QAccessible>
#include <QFrame>
#include <QHash>
#include <QMargins>

class QLayout;

// A QFrame that draws each shown child widget's tool tip as a label beside it,
// so a form needs no QLabel per field. It works with Qt layouts (the layout's
// margins and spacing grow by what the labels need) and with children placed
// by hand, mirrors for right-to-left, and announces each labelled child to
// screen readers by its label.
//
//   auto *Panel = new OrvelPanel(Window);
//   Panel->setHintAsLabel(true);
//   Panel->setHintLabelWidth(95);       // labels 95 pixels wide, left of each field
//   auto *Layout = new QVBoxLayout(Panel);
//   auto *Name = new QLineEdit;
//   Name->setToolTip("First Name:");    // drawn right-aligned, 2 pixels from the field
//   Layout->addWidget(Name);
//
// Properties, after those of QFrame:
// - hintAsLabel: draw the labels at all. Default false.
// - hintLabelPosition: the side of each child the band lies on (leading and
//   trailing under right-to-left). Default tpLeft.
// - hintLabelVPosition: vertical alignment of the text in its band. Default tvCenter.
// - hintLabelHPosition: horizontal alignment of the text in its band. Default thRight.
// - hintLabelWidth: depth of the band away from the child, in pixels, held
//   at -32768..32767. Default 0.
// - hintInterSpace: extra pixels between child and label, held at
//   -32768..32767. Default 2.
// - hintLabelFont3D: the text effect of all labels. Default tfNormal.
// A child is labelled while it is not hidden and its tool tip is not empty;
// the text is the tool tip as it stands, never read as markup. Text is drawn
// in the palette's foreground colour, the effects' copies in the palette's
// light and dark shades. An enumeration value out of range is refused.
class ORVEL_PANEL_EXPORT OrvelPanel : public QFrame, private QAccessible::ActivationObserver {
  Q_OBJECT
  Q_PROPERTY(bool hintAsLabel READ hintAsLabel WRITE setHintAsLabel NOTIFY hintAsLabelChanged)
  Q_PROPERTY(OrvelPnl::TLabelPos hintLabelPosition READ hintLabelPosition WRITE setHintLabelPosition NOTIFY
                 hintLabelPositionChanged)
  Q_PROPERTY(OrvelPnl::TLabelVPos hintLabelVPosition READ hintLabelVPosition WRITE setHintLabelVPosition NOTIFY
                 hintLabelVPositionChanged)
  Q_PROPERTY(OrvelPnl::TLabelHPos hintLabelHPosition READ hintLabelHPosition WRITE setHintLabelHPosition NOTIFY
                 hintLabelHPositionChanged)
  Q_PROPERTY(int hintLabelWidth READ hintLabelWidth WRITE setHintLabelWidth NOTIFY hintLabelWidthChanged)
  Q_PROPERTY(int hintInterSpace READ hintInterSpace WRITE setHintInterSpace NOTIFY hintInterSpaceChanged)
  Q_PROPERTY(OrvelPnl::TLabelFont3D hintLabelFont3D READ hintLabelFont3D WRITE setHintLabelFont3D NOTIFY
                 hintLabelFont3DChanged)
public:
  explicit OrvelPanel(QWidget *parent = nullptr);
  ~OrvelPanel() override;

  bool hintAsLabel() const { return FHintAsLabel; }
  void setHintAsLabel(bool Value);
  TLabelPos hintLabelPosition() const { return FStyle.Position; }
  void setHintLabelPosition(TLabelPos Value);
  TLabelVPos hintLabelVPosition() const { return FStyle.VPosition; }
  void setHintLabelVPosition(TLabelVPos Value);
  TLabelHPos hintLabelHPosition() const { return FStyle.HPosition; }
  void setHintLabelHPosition(TLabelHPos Value);
  int hintLabelWidth() const { return FStyle.Width; }
  void setHintLabelWidth(int Value);
  int hintInterSpace() const { return FStyle.InterSpace; }
  void setHintInterSpace(int Value);
  TLabelFont3D hintLabelFont3D() const { return FStyle.Font3D; }
  void setHintLabelFont3D(TLabelFont3D Value);

  // Whether Child is labelled now: a direct child widget, not hidden, with a
  // tool tip, while hintAsLabel is on.
  bool isLabelled(const QWidget *Child) const;
  // Child's label band, in the panel's coordinates, for a child that is
  // labelled; an empty rectangle otherwise, or when the band is turned
  // inside out by a negative hintLabelWidth.
  QRect labelRect(const QWidget *Child) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

signals:
  void hintAsLabelChanged(bool);
  void hintLabelPositionChanged(OrvelPnl::TLabelPos);
  void hintLabelVPositionChanged(OrvelPnl::TLabelVPos);
  void hintLabelHPositionChanged(OrvelPnl::TLabelHPos);
  void hintLabelWidthChanged(int);
  void hintInterSpaceChanged(int);
  void hintLabelFont3DChanged(OrvelPnl::TLabelFont3D);

protected:
  bool event(QEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void changeEvent(QEvent *Event) override;
  void childEvent(QChildEvent *Event) override;
  void paintEvent(QPaintEvent *Event) override;

private:
  // The style as drawn: under right-to-left, left and right swap.
  THintLabelStyle DrawnStyle() const;
  // The label band of a child with these bounds.
  QRect BandAt(const QRect &Geometry) const;
  // Labels moved, appeared or went: repaint, and give a layout the room.
  void LabelsChanged();
  // A layout's margins and spacing as the program set them, plus the room
  // the labels need; what was set last is kept to tell the two apart.
  void UpdateLayoutRoom();
  // Names are given while assistive technology listens (naming asks Qt for
  // the child's accessible interface, which then stays, costing more than a
  // field's own memory allows), and to all children when it starts to.
  void accessibilityActiveChanged(bool Active) override;
  void NameChild(QWidget *Child);
  void NameChildren();

  bool FHintAsLabel = false;
  bool FAnnouncing;  // assistive technology is listening
  THintLabelStyle FStyle;
  // Created on the first paint: a panel that never paints costs no canvas.
  TCanvas *FCanvas = nullptr;
  // The accessible names this panel gave, so one the program set is told
  // apart and left alone.
  QHash<const QObject *, QString> FGivenNames;
  struct TLayoutSpacing {
    QMargins Margins;
    int Horizontal = -1, Vertical = -1;
    friend bool operator==(const TLayoutSpacing &, const TLayoutSpacing &) = default;
  };
  const QLayout *FRoomLayout = nullptr;  // the layout the two below describe
  TLayoutSpacing FProgramSpacing, FAppliedSpacing;
};
