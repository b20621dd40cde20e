#pragma once
// The hint-label panel: a panel that labels each of its child controls with
// the child's own hint, so a form needs no separate label controls.

#include "ExtCtrls.h"
#include "HintPlacement.h"
#include "OrvelPanelExport.h"

#include <memory>

class THintNames;
class THintRepaints;

// A panel that draws each child's hint as a label beside the child.
//
// Everything a TPanel does (bevels, border, caption, colour, font, alignment
// in its parent) stays as it is; with HintAsLabel on, every child control,
// hidden ones too, gets its whole hint drawn in the panel's font on the chosen
// side, clipped to a band of HintLabelWidth pixels, plain or with a 3D effect.
//
//   auto *Panel = new TOrvelPanel(Form);
//   Panel->SetParent(Form);
//   Panel->SetHintAsLabel(true);
//   Panel->SetHintLabelWidth(95);        // labels 95 pixels wide, left of each child
//   auto *Edit = new TEdit(Form);
//   Edit->SetParent(Panel);
//   Edit->SetBounds(100, 17, 84, 19);
//   Edit->SetHint("First Name:");        // drawn right-aligned, 2 pixels from the edit box
//
// Properties, after those of TPanel:
// - About: setting it True shows the product notice; it always reads False. Always stored.
// - HintAsLabel: draw the labels at all. Default False.
// - HintLabelVPosition: vertical alignment of the text in its band. Default tvCenter.
// - HintLabelHPosition: horizontal alignment of the text in its band. Default thRight.
// - HintLabelWidth: depth of the band away from the child, in pixels. Default 0.
// - HintLabelPosition: the side of the child the band lies on. Default tpLeft.
// - HintInterSpace: extra pixels between child and label. Default 2.
// - HintLabelFont3D: the text effect of all labels. Default tfNormal.
// Every write but About's repaints the panel, even when the value is unchanged.
// HintLabelWidth and HintInterSpace hold 16-bit values: a write past them
// stores the nearest limit (a stored form past them is refused); a write of
// an ordinal that names no value of its enumeration stores nothing.
// While HintAsLabel is on and assistive technology listens, each child's
// accessible name is its hint, unless the program gave the child an
// accessible name of its own.
//
// The effects' light and shade copies are drawn in clBtnHighlight and
// clBtnShadow, and they show only if they stand out from the face beneath
// them, on whatever theme the desktop has. So the platform resolves those two
// with clBtnFace as one set (ColorToRGB): the light copy is always lighter
// than the face and the shade copy darker, never the other way round, each at
// least 1.4:1 from it (contrast as WCAG measures it), enough for a one-pixel
// offset to be seen at 1x. The theme's own edge colours are kept where they do
// that, and swapped where the theme has them inverted (some dark schemes name
// the darker one the light edge); one that does not stand out is made from
// the face, 1.5:1 from it toward white or black. Where the face itself is so
// close to white (the light default themes) or black that nothing lighter or
// darker could stand out, it is toned toward mid-grey just enough to leave
// 1.4:1 of room, keeping its hue, as the classic 3D look set its face between
// white and black; forms show the same face, so the panel does not stand out
// from its window. Bevels use the same colours and so follow the same rule.
// The copies are measured against the face, so a panel given a Color of its
// own that is near white or black can still hide them.
class ORVEL_PANEL_EXPORT TOrvelPanel : public TPanel {
  Q_OBJECT
  Q_PROPERTY(bool About READ About WRITE SetAbout)
  Q_PROPERTY(bool HintAsLabel READ HintAsLabel WRITE SetHintAsLabel)
  Q_CLASSINFO("default HintAsLabel", "False")
  Q_PROPERTY(OrvelPnl::TLabelVPos HintLabelVPosition READ HintLabelVPosition WRITE SetHintLabelVPosition)
  Q_CLASSINFO("default HintLabelVPosition", "tvCenter")
  Q_PROPERTY(OrvelPnl::TLabelHPos HintLabelHPosition READ HintLabelHPosition WRITE SetHintLabelHPosition)
  Q_CLASSINFO("default HintLabelHPosition", "thRight")
  Q_PROPERTY(int HintLabelWidth READ HintLabelWidth WRITE SetHintLabelWidth)
  Q_CLASSINFO("default HintLabelWidth", "0")
  Q_CLASSINFO("range HintLabelWidth", "-32768..32767")
  Q_PROPERTY(OrvelPnl::TLabelPos HintLabelPosition READ HintLabelPosition WRITE SetHintLabelPosition)
  Q_CLASSINFO("default HintLabelPosition", "tpLeft")
  Q_PROPERTY(int HintInterSpace READ HintInterSpace WRITE SetHintInterSpace)
  Q_CLASSINFO("default HintInterSpace", "2")
  Q_CLASSINFO("range HintInterSpace", "-32768..32767")
  Q_PROPERTY(OrvelPnl::TLabelFont3D HintLabelFont3D READ HintLabelFont3D WRITE SetHintLabelFont3D)
  Q_CLASSINFO("default HintLabelFont3D", "tfNormal")
public:
  Q_INVOKABLE explicit TOrvelPanel(TComponent *AOwner);
  ~TOrvelPanel() override;

  bool About() const { return FAbout; }
  void SetAbout(bool Value);
  bool HintAsLabel() const { return FHintAsLabel; }
  void SetHintAsLabel(bool Value);
  TLabelVPos HintLabelVPosition() const { return FStyle.VPosition; }
  void SetHintLabelVPosition(TLabelVPos Value);
  TLabelHPos HintLabelHPosition() const { return FStyle.HPosition; }
  void SetHintLabelHPosition(TLabelHPos Value);
  qint16 HintLabelWidth() const { return FStyle.Width; }
  void SetHintLabelWidth(int Value);
  TLabelPos HintLabelPosition() const { return FStyle.Position; }
  void SetHintLabelPosition(TLabelPos Value);
  qint16 HintInterSpace() const { return FStyle.InterSpace; }
  void SetHintInterSpace(int Value);
  TLabelFont3D HintLabelFont3D() const { return FStyle.Font3D; }
  void SetHintLabelFont3D(TLabelFont3D Value);

protected:
  void Paint() override;
  void ChildChanged(TControl *Child) override;
  void ChildBoundsChanged(TControl *Child, const TRect &Old) override;

private:
  // Screen readers announce a labelled child by its hint, as they would a
  // buddy label's text, unless the program named the child itself.
  void NameChild(const TControl *Child);
  void NameChildren();
  // The label band of a child with these bounds, in the panel's coordinates.
  QRect BandAt(const TRect &Bounds) const;

  bool FAbout = false;
  bool FHintAsLabel = false;
  THintLabelStyle FStyle;
  const std::unique_ptr<THintNames> FNames;
  const std::unique_ptr<THintRepaints> FRepaints;
};
