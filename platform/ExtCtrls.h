// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file ExtCtrls.h
/// Panels (a self-painting container with bevels, a border and a caption),
/// radio groups and images.

#include "Controls.h"

#include <vector>

class QButtonGroup;
class QLabel;

namespace ExtCtrls {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)
/// A bevel: none, sunken or raised.
enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)
}  // namespace ExtCtrls

using ExtCtrls::TBevelCut;
using enum ExtCtrls::TBevelCut;

/// A container that paints an outer bevel, a border of BorderWidth pixels in
/// Color, an inner bevel, its background and a one-line caption.
class ORVEL_PLATFORM_EXPORT TCustomPanel : public TCustomControl {
  Q_OBJECT
public:
  /// Where the caption lies, left, centred or right.
  TAlignment Alignment() const { return FAlignment; }
  /// Sets Alignment().
  void SetAlignment(TAlignment Value);
  /// The bevel inside the border.
  TBevelCut BevelInner() const { return FBevelInner; }
  /// Sets BevelInner().
  void SetBevelInner(TBevelCut Value);
  /// The bevel outside the border.
  TBevelCut BevelOuter() const { return FBevelOuter; }
  /// Sets BevelOuter().
  void SetBevelOuter(TBevelCut Value);
  /// Each bevel's width in pixels.
  int BevelWidth() const { return FBevelWidth; }
  /// Sets BevelWidth().
  void SetBevelWidth(int Value);
  /// The border's width in pixels, between the bevels.
  int BorderWidth() const { return FBorderWidth; }
  /// Sets BorderWidth().
  void SetBorderWidth(int Value);
  /// bsSingle draws a line around the panel, bsNone none.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  /// Sets BorderStyle().
  void SetBorderStyle(TBorderStyle Value);
  /// Kept for stored forms; changes nothing.
  bool Locked() const { return FLocked; }
  /// Sets Locked().
  void SetLocked(bool Value) { FLocked = Value; }

protected:
  /// A panel that AOwner owns.
  explicit TCustomPanel(TComponent *AOwner);
  void Paint() override;
  TRect AlignRect() const override;

private:
  TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
  bool FLocked = false;
};

/// The panel with its published properties, in the order a stored form lists them.
class ORVEL_PLATFORM_EXPORT TPanel : public TCustomPanel {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default Align", "alNone")
  Q_PROPERTY(Graphics::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_CLASSINFO("default Alignment", "taCenter")
  Q_PROPERTY(ExtCtrls::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
  Q_CLASSINFO("default BevelInner", "bvNone")
  Q_PROPERTY(ExtCtrls::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
  Q_CLASSINFO("default BevelOuter", "bvRaised")
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_CLASSINFO("default BevelWidth", "1")
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_CLASSINFO("default BorderWidth", "0")
  Q_PROPERTY(Controls::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_CLASSINFO("default BorderStyle", "bsNone")
  Q_PROPERTY(Controls::TCursor DragCursor READ DragCursor WRITE SetDragCursor)
  Q_CLASSINFO("default DragCursor", "crDrag")
  Q_PROPERTY(Controls::TDragMode DragMode READ DragMode WRITE SetDragMode)
  Q_CLASSINFO("default DragMode", "dmManual")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_CLASSINFO("default Caption", "''")
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default Color", "clBtnFace")
  Q_CLASSINFO("stored Color", "!ParentColor")
  Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
  Q_CLASSINFO("default Ctl3D", "True")
  Q_CLASSINFO("stored Ctl3D", "!ParentCtl3D")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_CLASSINFO("stored Font", "!ParentFont")
  Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
  Q_CLASSINFO("default Locked", "False")
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_CLASSINFO("default ParentColor", "False")
  Q_PROPERTY(bool ParentCtl3D READ ParentCtl3D WRITE SetParentCtl3D)
  Q_CLASSINFO("default ParentCtl3D", "True")
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_CLASSINFO("default ParentFont", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(TComponent *PopupMenu READ PopupMenu WRITE SetPopupMenu)
  Q_CLASSINFO("default PopupMenu", "nil")
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_CLASSINFO("default TabOrder", "-1")
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  Q_CLASSINFO("default TabStop", "False")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
  Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
  Q_PROPERTY(TNotifyEvent OnDragDrop MEMBER OnDragDrop)
  Q_PROPERTY(TNotifyEvent OnDragOver MEMBER OnDragOver)
  Q_PROPERTY(TNotifyEvent OnEndDrag MEMBER OnEndDrag)
  Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
  Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)
  Q_PROPERTY(TNotifyEvent OnMouseDown MEMBER OnMouseDown)
  Q_PROPERTY(TNotifyEvent OnMouseMove MEMBER OnMouseMove)
  Q_PROPERTY(TNotifyEvent OnMouseUp MEMBER OnMouseUp)
  Q_PROPERTY(TNotifyEvent OnResize MEMBER OnResize)
  ///@}
public:
  /// A panel that AOwner owns.
  Q_INVOKABLE explicit TPanel(TComponent *AOwner) : TCustomPanel(AOwner) {}
};

/// Where the Count buttons of a radio group go inside Area, in Columns columns
/// filled top to bottom: the rows share Area's height evenly, what is left
/// over split above and below them, and the columns its width.
ORVEL_PLATFORM_EXPORT std::vector<TRect> RadioButtonBounds(int Count, int Columns, const TRect &Area);

/// A group box of radio buttons, one for each of Items, at most one of them
/// selected. The buttons fill the client area below the caption in equal rows,
/// 8 pixels in from the left edge and 2 from the right. OnClick runs when the user selects another item (by mouse or
/// keyboard), not when code sets ItemIndex.
/// The group is one stop in the tab order: Tab lands on the selected item (the
/// first when none is), and the arrow keys move to the previous or next item,
/// round from the last to the first, and select it.
class ORVEL_PLATFORM_EXPORT TRadioGroup : public TWinControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default Align", "alNone")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_CLASSINFO("default Caption", "''")
  // No default: a group that follows its parent's colour stores none, one that does not always its own.
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("stored Color", "!ParentColor")
  Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
  Q_CLASSINFO("default Columns", "1")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_CLASSINFO("stored Font", "!ParentFont")
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
  Q_CLASSINFO("default ItemIndex", "-1")
  Q_PROPERTY(TStrings *Items READ Items WRITE SetItems)
  Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
  Q_CLASSINFO("default ParentColor", "True")
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_CLASSINFO("default ParentFont", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_CLASSINFO("default TabOrder", "-1")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
  ///@}
public:
  /// An empty group that AOwner owns.
  Q_INVOKABLE explicit TRadioGroup(TComponent *AOwner);

  /// How many columns the buttons fill, 1 to 16.
  int Columns() const { return FColumns; }
  /// Sets Columns().
  void SetColumns(int Value);
  /// The selected item, -1 for none; out-of-range values select none.
  int ItemIndex() const { return FItemIndex; }
  /// Sets ItemIndex().
  void SetItemIndex(int Value);
  /// The buttons' captions, one per button.
  TStrings *Items() const { return FItems; }
  /// Sets Items().
  void SetItems(const TStrings *Value) { FItems->SetStrings(Value->Strings()); }

  void Loaded() override;

protected:
  void TextChanged() override;
  void FontChanged() override;
  void Resized() override;
  /// Moves the selection with the arrow keys.
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void UpdateButtons();
  void ShowItemIndex();
  // Only the selected button (or the first) takes the focus by Tab.
  void UpdateTabStop();
  // An arrow key on the button at Index; true when it moved the selection.
  bool ArrowKey(int Index, int Key);
  void ArrangeButtons();
  void ButtonClicked(int Index);

  TStrings *FItems;
  QButtonGroup *FButtons;
  int FColumns = 1;
  int FItemIndex = -1;
};

/// A picture, at its own size from the top-left corner, centred, or stretched
/// to the bounds.
class ORVEL_PLATFORM_EXPORT TImage : public TGraphicControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default Align", "alNone")
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_CLASSINFO("default AutoSize", "False")
  Q_PROPERTY(bool Center READ Center WRITE SetCenter)
  Q_CLASSINFO("default Center", "False")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(TPicture *Picture READ Picture WRITE SetPicture)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
  Q_CLASSINFO("default Stretch", "False")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
  Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
  Q_PROPERTY(TNotifyEvent OnMouseDown MEMBER OnMouseDown)
  Q_PROPERTY(TNotifyEvent OnMouseMove MEMBER OnMouseMove)
  Q_PROPERTY(TNotifyEvent OnMouseUp MEMBER OnMouseUp)
  ///@}
public:
  /// An empty image that AOwner owns.
  Q_INVOKABLE explicit TImage(TComponent *AOwner);

  /// True: the image takes the picture's size whenever the picture changes.
  bool AutoSize() const { return FAutoSize; }
  /// Sets AutoSize().
  void SetAutoSize(bool Value);
  /// True: the picture is centred in the bounds; False: at the top-left corner.
  bool Center() const { return FCenter; }
  /// Sets Center().
  void SetCenter(bool Value);
  /// The picture shown.
  TPicture *Picture() const { return FPicture; }
  /// Sets Picture().
  void SetPicture(const TPicture *Value) { FPicture->SetData(Value->Data()); }
  /// True: the picture is scaled, pixel for pixel and without keeping its
  /// proportions, to fill the bounds.
  bool Stretch() const { return FStretch; }
  /// Sets Stretch().
  void SetStretch(bool Value);

protected:
  void Resized() override;

private:
  QLabel *View() const;
  void PictureChanged();
  void ShowPicture();

  TPicture *FPicture;
  bool FAutoSize = false;
  bool FCenter = false;
  bool FStretch = false;
};
