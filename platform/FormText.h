#pragma once
// Stored forms: the text that defines a component tree, read into a root
// that already exists and written back from it.
//
//   object Form1: TForm1
//     Caption = 'Demo'
//     object Panel1: TPanel
//       Left = 8
//       OnClick = Panel1Click
//     end
//   end
//
// Reading creates every nested object through the class registry (FindClass)
// with the root as owner and, for a control, the enclosing control as parent,
// set before its properties. Properties are then written through their write
// accessors in the order the text lists them. A created component whose name
// matches a root property of pointer type, e.g.
//   Q_PROPERTY(TEdit *Edit1 MEMBER Edit1 STORED false)
// is assigned to it: that is how a form class gets its fields.

#include "Classes.h"

#include <QString>

#include <stdexcept>

class EReadError : public std::runtime_error {
public:
  // what() is "line L, column C: Message"; lines and columns count from 1.
  EReadError(int Line, int Column, const QString &Message);
  int Line() const { return FLine; }
  int Column() const { return FColumn; }

private:
  int FLine;
  int FColumn;
};

// The stored form of Root and everything it owns.
QString WriteComponentText(const TComponent *Root);
// Reads Text into Root. On any error throws EReadError and frees every
// component the read created (root fields it assigned go back to nullptr).
void ReadComponentText(const QString &Text, TComponent *Root);
