// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Accessible objects for the labels a panel draws, so that assistive
// technology finds a field's label as it finds a buddy QLabel: the field has
// a Label relation to an object that stands for its label (static text, named
// by the label's text, where the label is drawn), and that object a Labelled
// relation back. The panel lists these objects after its own children.

#include <QAccessible>
#include <QList>
#include <QString>
class QWidget;

#include <functional>


class OrvelPanel;

// The label objects of one panel's children, made when assistive technology
// first asks for one and freed when the child loses its label, leaves or is
// freed. Qt's accessible-interface cache holds one interface per object: an
// interface factory makes the panel's and each labelled field's (see
// LabelAccessible.cpp), which report these objects; a field that is not
// labelled keeps the one Qt makes.
class LabelObjects {
public:
  // name gives the text a labelled child's label is heard as (empty: the
  // child has no label).
  LabelObjects(OrvelPanel *panel, std::function<QString(const QWidget *)> name);
  ~LabelObjects();
  LabelObjects(const LabelObjects &) = delete;
  LabelObjects &operator=(const LabelObjects &) = delete;

  // child's label changed, or whether it has one: a child that has none any
  // more loses its object; one that has one is given the field's interface.
  // Call while assistive technology listens, or the child had an object.
  void changed(QWidget *child);
  // child is leaving or being freed: its object goes, and the interface made
  // for it as a labelled field.
  void forget(const QWidget *child);
  // Whether child has an object or an interface made here.
  bool holds(const QWidget *child) const;

  // What the interfaces ask.
  static LabelObjects *of(const QWidget *panel);
  OrvelPanel *panel() const { return owner; }
  // The object standing for child's label, made if need be; nullptr when it
  // has none.
  QAccessibleInterface *labelOf(QWidget *child);
  QString nameOf(const QWidget *child) const { return name(child); }
  qsizetype count() const { return objects.size(); }
  QAccessibleInterface *at(qsizetype index) const;
  qsizetype indexOf(const QAccessibleInterface *label) const;

private:
  qsizetype indexOf(const QWidget *child) const;
  void free(qsizetype index);

  OrvelPanel *const owner;
  const std::function<QString(const QWidget *)> name;
  struct Object {
    const QWidget *child;    // the key, compared only
    QAccessible::Id id;      // in Qt's accessible cache, which owns it
  };
  QList<Object> objects;  // in the order they were made, as the panel lists them
};
