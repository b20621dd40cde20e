// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// What the stored-form reader and writer share: the limits a form keeps to,
// and how a published property's value looks to a form. Internal to the
// platform library.

#include <QMetaEnum>
#include <QMetaProperty>
#include <QVariant>

namespace FormText {

constexpr int MaxDepth = 64;
constexpr qsizetype MaxComponents = 4096;
constexpr qsizetype MaxStringLength = qsizetype(1) << 20;
constexpr qsizetype MaxListItems = qsizetype(1) << 16;
constexpr qsizetype MaxBinaryBytes = qsizetype(1) << 22;
// Font.Name is one level down; a class that holds itself would go on forever.
constexpr int MaxSubObjectDepth = 8;

// Enumerations whose other values are plain numbers (any RGB colour, any cursor id).
bool TakesNumbers(const QMetaEnum &Enum);

// What a published property holds, as far as a stored form is concerned.
enum class TKind { Unsupported, Bool, Integer, Enum, Set, String, StringList, Binary, Event, Reference, Object };
TKind KindOf(const QMetaProperty &Property);

struct TRange {
  qint64 Min, Max;
};
// The values an integer-like property can hold; enumerations and sets are 32-bit.
TRange IntegerRange(const QMetaType &Type);
// The values a form may give Property of Meta: its type's, or narrower where the
// class declares Q_CLASSINFO("range P", "Min..Max") (coordinates are 16-bit).
TRange StoredRange(const QMetaObject *Meta, const QMetaProperty &Property);

// A variant of Type (an integer, enumeration or set type) holding Value, which fits it.
QVariant IntegralVariant(const QMetaType &Type, qint64 Value);
// The number an enumeration or set variant holds.
qint64 IntegralValue(const QVariant &Value);

QObject *ObjectOf(const QVariant &Value);
QVariant PointerVariant(const QMetaType &Type, QObject *Object);

// Properties of QObject itself (objectName) are no part of a stored form.
int FirstProperty();

}  // namespace FormText
