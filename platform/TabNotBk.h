// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file TabNotBk.h
/// The tabbed notebook: pages of controls behind a row of tabs, on QTabWidget.
///
/// \code
/// auto *Book = new TTabbedNotebook(Form);
/// Book->SetParent(Form);
/// auto *Page = new TTabPage(Form);
/// Page->SetParent(Book);               // the notebook's next page
/// Page->SetCaption(QStringLiteral("General"));
/// Edit->SetParent(Page);               // controls go on a page
/// \endcode

#include "Controls.h"

class QTabWidget;
class TTabbedNotebook;

/// One page of a notebook; its Caption is the tab's text. The notebook places
/// and sizes its pages, so their bounds are not stored.
class ORVEL_PLATFORM_EXPORT TTabPage : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("stored Left", "False")
  Q_CLASSINFO("stored Top", "False")
  Q_CLASSINFO("stored Width", "False")
  Q_CLASSINFO("stored Height", "False")
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_CLASSINFO("default Caption", "''")
  ///@}
public:
  /// A page that AOwner owns.
  Q_INVOKABLE explicit TTabPage(TComponent *AOwner);

  /// On a notebook the page becomes its last one.
  void SetParent(TWinControl *AParent) override;
  /// Ignored on a notebook, which gives the page its bounds.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
  void TextChanged() override;

private:
  TTabbedNotebook *Notebook() const;
};

/// Pages behind tabs; the first page added shows first. The tabs share the
/// notebook's width: each is a TabsPerRow-th of it, or wider for its text.
class ORVEL_PLATFORM_EXPORT TTabbedNotebook : public TWinControl {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
  Q_CLASSINFO("default Align", "alNone")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default Enabled", "True")
  Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
  Q_CLASSINFO("default PageIndex", "0")
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_CLASSINFO("stored Font", "!ParentFont")
  Q_PROPERTY(int TabsPerRow READ TabsPerRow WRITE SetTabsPerRow)
  Q_CLASSINFO("default TabsPerRow", "3")
  Q_PROPERTY(TFont *TabFont READ TabFont WRITE SetTabFont)
  Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
  Q_CLASSINFO("default ParentFont", "True")
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_CLASSINFO("default ParentShowHint", "True")
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_CLASSINFO("stored ShowHint", "!ParentShowHint")
  Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
  Q_CLASSINFO("default TabOrder", "-1")
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
  Q_CLASSINFO("default TabStop", "True")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default Visible", "True")
  ///@}
public:
  /// A notebook without pages that AOwner owns.
  Q_INVOKABLE explicit TTabbedNotebook(TComponent *AOwner);
  /// Frees the tab font too.
  ~TTabbedNotebook() override;

  /// How many pages there are.
  int PageCount() const;
  /// The page at Index, in the order added.
  TTabPage *Pages(int Index) const;
  /// The page showing. A value beyond the pages is kept and takes effect once
  /// that page is added, as when a stored form names it before its pages.
  int PageIndex() const { return FPageIndex; }
  /// Sets PageIndex().
  void SetPageIndex(int Value);
  /// How many tabs share the notebook's width.
  int TabsPerRow() const { return FTabsPerRow; }
  /// Sets TabsPerRow().
  void SetTabsPerRow(int Value);
  /// The tabs' font, apart from the pages' Font.
  TFont *TabFont() const { return FTabFont; }
  /// Sets TabFont().
  void SetTabFont(const TFont *Value) { FTabFont->Assign(Value); }

protected:
  void Resized() override;

private:
  friend class TTabPage;
  QTabWidget *Tabs() const;
  void AddPage(TTabPage *Page);
  void PageCaptionChanged(TTabPage *Page);
  void ApplyTabFont();
  void ApplyTabWidth();

  TFont *FTabFont;
  int FPageIndex = 0;
  int FTabsPerRow = 3;
  bool FAddingPage = false;
};
