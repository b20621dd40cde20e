// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Accessible objects for the labels a panel draws, so that assistive
// technology finds a field's label as it finds a buddy QLabel: the field has
// a Label relation to an object that stands for its label (static text, named
// by the label's text, where the label is drawn), and that object a Labelled
// relation back. The panel lists these objects after its own children.

#include "OrvelPanelExport.h"

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// The label objects of one panel's children, made when assistive technology
// first asks for one and freed when the child loses its label, leaves or is
// freed. Qt's interfaces of the panel and its children are wrapped (through
// an interface factory) to report the objects; Qt's own interface of a child
// does the rest, except that a child labelled here is named by its
// accessible name, which the panel gives it from the label (a combo box on
// Linux would otherwise be named by its current item).
class ORVEL_PANEL_EXPORT THintLabelObjects {
public:
  // Name gives the text a labelled child's label is heard as (empty: the
  // child has no label), Band where the label is drawn, in the panel's
  // coordinates.
  THintLabelObjects(QWidget *Panel, std::function<QString(const QWidget *)> Name,
                    std::function<QRect(const QWidget *)> Band);
  ~THintLabelObjects();
  THintLabelObjects(const THintLabelObjects &) = delete;
  THintLabelObjects &operator=(const THintLabelObjects &) = delete;

  // Child's label changed, or whether it has one: a child that has none any
  // more loses its object. Call while assistive technology listens (or the
  // child had an object): a child whose interface Qt made before it came to
  // the panel is given a wrapped one.
  void Changed(QWidget *Child);
  // Child is leaving or being freed.
  void Forget(const QWidget *Child);

private:
  friend class TLabelledAccessible;
  friend class TLabelAccessible;
  // The object standing for Child's label, made if need be; nullptr when it
  // has none.
  QAccessibleInterface *LabelOf(QWidget *Child);
  qsizetype IndexOf(const QWidget *Child) const;
  void Free(qsizetype Index);

  QWidget *FPanel;
  std::function<QString(const QWidget *)> FName;
  std::function<QRect(const QWidget *)> FBand;
  struct TObject {
    const QWidget *Child;
    QAccessible::Id Id;  // in Qt's accessible cache, which owns it
  };
  QList<TObject> FObjects;  // in the order they were made, as the panel lists them
};
