// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file OrvelPnl.h
/// The hint-label panel of the toolkit face: a panel that labels each of its
/// child controls with the child's own hint, so a form needs no separate label controls.

#include "ExtCtrls.h"
#include "HintPlacement.h"
#include "OrvelPlatformExport.h"

#include <memory>

class THintNames;
class THintRepaints;

/**
 * \class TOrvelPanel
 * \brief A panel that draws each child's hint as a label beside the child.
 *
 * Everything a TPanel does (bevels, border, caption, colour, font, alignment
 * in its parent) stays as it is; with HintAsLabel on, every child control,
 * hidden ones too, gets its whole hint drawn in the panel's font on the chosen
 * side, clipped to a band of HintLabelWidth pixels, plain or with a 3D effect.
 *
 * \code
 * auto *Panel = new TOrvelPanel(Form);
 * Panel->SetParent(Form);
 * Panel->SetHintAsLabel(true);
 * Panel->SetHintLabelWidth(95);        // labels 95 pixels wide, left of each child
 * auto *Edit = new TEdit(Form);
 * Edit->SetParent(Panel);
 * Edit->SetBounds(100, 17, 84, 19);
 * Edit->SetHint("First Name:");        // drawn right-aligned, 2 pixels from the edit box
 * \endcode
 *
 * Properties, after those of TPanel:
 * - About: setting it True shows the product notice; it always reads False. Always stored.
 * - HintAsLabel: draw the labels at all. Default False.
 * - HintLabelVPosition: vertical alignment of the text in its band. Default tvCenter.
 * - HintLabelHPosition: horizontal alignment of the text in its band. Default thRight.
 * - HintLabelWidth: depth of the band away from the child, in pixels. Default 0.
 * - HintLabelPosition: the side of the child the band lies on. Default tpLeft.
 * - HintInterSpace: extra pixels between child and label. Default 2.
 * - HintLabelFont3D: the text effect of all labels. Default tfNormal.
 *
 * Every write but About's repaints the panel, even when the value is unchanged.
 * HintLabelWidth and HintInterSpace hold 16-bit values: a write past them
 * stores the nearest limit (a stored form past them is refused); a write of
 * an ordinal that names no value of its enumeration stores nothing.
 * While HintAsLabel is on and assistive technology listens, each child's
 * accessible name is its hint, unless the program gave the child an
 * accessible name of its own.
 *
 * The effects' light and shade copies are drawn in clBtnHighlight and
 * clBtnShadow, and they show only if they stand out from the face beneath
 * them, on whatever theme the desktop has. So the platform resolves those two
 * with clBtnFace as one set (ColorToRGB): the light copy is always lighter
 * than the face and the shade copy darker, never the other way round, each at
 * least 1.4:1 from it (contrast as WCAG measures it), enough for a one-pixel
 * offset to be seen at 1x. The theme's own edge colours are kept where they do
 * that, and swapped where the theme has them inverted (some dark schemes name
 * the darker one the light edge); one that does not stand out is made from
 * the face, 1.5:1 from it toward white or black. Where the face itself is so
 * close to white (the light default themes) or black that nothing lighter or
 * darker could stand out, it is toned toward mid-grey just enough to leave
 * 1.4:1 of room, keeping its hue, as the classic 3D look set its face between
 * white and black; forms show the same face, so the panel does not stand out
 * from its window. Bevels use the same colours and so follow the same rule.
 * The copies are measured against the face, so a panel given a Color of its
 * own that is near white or black can still hide them.
 */
/**
 * \property TOrvelPanel::About
 * \brief Setting it true shows the product notice; it always reads false.
 */
/**
 * \property TOrvelPanel::HintAsLabel
 * \brief Whether the labels are drawn at all. Default false.
 */
/**
 * \property TOrvelPanel::HintLabelVPosition
 * \brief Vertical alignment of the text in its band. Default tvCenter.
 */
/**
 * \property TOrvelPanel::HintLabelHPosition
 * \brief Horizontal alignment of the text in its band. Default thRight.
 */
/**
 * \property TOrvelPanel::HintLabelWidth
 * \brief Depth of the band away from the child, in pixels. Default 0.
 */
/**
 * \property TOrvelPanel::HintLabelPosition
 * \brief The side of the child the band lies on. Default tpLeft.
 */
/**
 * \property TOrvelPanel::HintInterSpace
 * \brief Extra pixels between child and label. Default 2.
 */
/**
 * \property TOrvelPanel::HintLabelFont3D
 * \brief The text effect of all labels. Default tfNormal.
 */
class ORVEL_PLATFORM_EXPORT TOrvelPanel : public TPanel {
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
  /// Creates a panel owned by \a AOwner (which frees it); labels are off until SetHintAsLabel(true).
  Q_INVOKABLE explicit TOrvelPanel(TComponent *AOwner);
  /// Frees the panel and, as every component, what it owns.
  ~TOrvelPanel() override;

  /// Always false: About is an action, not a state.
  bool About() const { return FAbout; }
  /// True shows the product notice in a message box.
  void SetAbout(bool Value);
  /// Whether the labels are drawn at all.
  bool HintAsLabel() const { return FHintAsLabel; }
  /// Turns the labels on or off.
  void SetHintAsLabel(bool Value);
  /// Vertical alignment of the text in its band.
  TLabelVPos HintLabelVPosition() const { return FStyle.VPosition; }
  /// Sets the vertical alignment; a value that names no TLabelVPos is ignored.
  void SetHintLabelVPosition(TLabelVPos Value);
  /// Horizontal alignment of the text in its band.
  TLabelHPos HintLabelHPosition() const { return FStyle.HPosition; }
  /// Sets the horizontal alignment; a value that names no TLabelHPos is ignored.
  void SetHintLabelHPosition(TLabelHPos Value);
  /// Depth of the band away from the child, in pixels.
  qint16 HintLabelWidth() const { return FStyle.Width; }
  /// Sets the band's depth, held at -32768..32767.
  void SetHintLabelWidth(int Value);
  /// The side of the child the band lies on.
  TLabelPos HintLabelPosition() const { return FStyle.Position; }
  /// Sets the side; a value that names no TLabelPos is ignored.
  void SetHintLabelPosition(TLabelPos Value);
  /// Extra pixels between child and label.
  qint16 HintInterSpace() const { return FStyle.InterSpace; }
  /// Sets the extra space, held at -32768..32767.
  void SetHintInterSpace(int Value);
  /// The text effect of all labels.
  TLabelFont3D HintLabelFont3D() const { return FStyle.Font3D; }
  /// Sets the text effect; a value that names no TLabelFont3D is ignored.
  void SetHintLabelFont3D(TLabelFont3D Value);

protected:
  /// Paints the panel as a TPanel does, then the labels.
  void Paint() override;
  /// Keeps the accessible name of \a Child in step with its hint.
  void ChildChanged(TControl *Child) override;
  /// Repaints the label bands that \a Child left (at \a Old) and moved to.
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
