// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file FormText.h
/// Stored forms: the text that defines a component tree, read into a root
/// that already exists and written back from it.
///
/// \code
/// object Form1: TForm1
///   Caption = 'Demo'
///   Font.Style = [fsBold]
///   object Panel1: TPanel
///     Left = 8
///     OnClick = Panel1Click
///   end
/// end
/// \endcode
///
/// Values: integers, strings ('it''s', \#nnn for any other character by code
/// point, runs joined as 'a'\#9'b'), identifiers (enumeration values, True and
/// False, method and component names, nil), sets [fsBold, fsItalic], string
/// lists ( 'a' 'b' ) and binary data { 0A1B }. Dotted names reach the
/// properties of a sub-object (Font.Name, Items.Strings, Picture.Data).
///
/// What a class stores is declared beside its Q_PROPERTYs: STORED false is
/// never written; Q_CLASSINFO("default P", "<value as written>") omits a value
/// equal to it (a property without one is always written);
/// Q_CLASSINFO("stored P", "!Q") writes P only while the boolean Q is False;
/// Q_CLASSINFO("range P", "Min..Max") holds an integer to narrower limits than
/// its type's (coordinates and sizes are 16-bit), in reading and in writing.
///
/// The reader's lexer, the reader and the writer are the units FormLexer,
/// FormReader and FormWriter; FormValues holds what reader and writer share.
///
/// Reading creates every nested object through the class registry
/// (RegisterClass, FindClass) with the root as owner; a control gets the
/// enclosing windowed control as parent right after it is created. Then its
/// properties are written through their write accessors in the order the text
/// lists them; references to components (PopupMenu = PopupMenu1) are set after
/// the whole text is read, since their target may come later. A created
/// component whose name matches a root property of pointer type that is not
/// stored, e.g.
/// \code
/// Q_PROPERTY(TEdit *Edit1 MEMBER Edit1 STORED false)
/// \endcode
/// is assigned to it: that is how a form class gets its fields.
///
/// Writing gives the root, then the components it owns: its controls nested
/// under their parents in Controls() order, then the other components. What a
/// read could not restore is left out: controls outside the root's tree of
/// children, events not bound by name to a method of the root, references to
/// components that are not written.

#include "Classes.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

class ORVEL_PLATFORM_EXPORT EReadError : public std::runtime_error {
public:
  /// what() is "line L, column C: Message"; lines and columns count from 1.
  EReadError(int Line, int Column, const QString &Message);
  int Line() const { return FLine; }
  int Column() const { return FColumn; }

private:
  int FLine;
  int FColumn;
};

/// Thrown by WriteComponentText for a component tree whose form could not be
/// read back: past the reader's limits (below), or a value no form can hold.
/// what() names the component and the property.
class ORVEL_PLATFORM_EXPORT EWriteError : public std::runtime_error {
public:
  /// An error with Message as what().
  explicit EWriteError(const QString &Message);
};

/// The stored form of Root and everything it owns. Throws EWriteError rather
/// than give text that ReadComponentText would refuse.
ORVEL_PLATFORM_EXPORT QString WriteComponentText(const TComponent *Root);

/// Reads Text into Root, whose class must be the one the text names; Root's
/// Loading() is true meanwhile. On any error throws EReadError, frees every
/// component this read created and puts back the root's name and every value
/// the read wrote to it or to an object it holds (its fields, its font), last
/// written first: the root is as it was. Limits, reported like any other
/// error: objects nest at most 64 deep (the root included), at most 4096
/// components, strings of at most 2^20 characters, lists of at most 2^16
/// strings, binary data of at most 2^22 bytes. Lines and columns in errors
/// count CR LF, LF and a lone CR each as one line end; one byte order mark may
/// open the text (columns count from after it), any other is an error.
ORVEL_PLATFORM_EXPORT void ReadComponentText(const QString &Text, TComponent *Root);
/// The same for text as UTF-8 bytes (a form file); bytes that are no UTF-8 are
/// an error at their line and column, not characters to guess.
ORVEL_PLATFORM_EXPORT void ReadComponentText(const QByteArray &Utf8, TComponent *Root);
