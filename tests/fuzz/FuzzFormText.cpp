// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Reads arbitrary bytes as a stored form into a fresh root. Bad input must
// end in EReadError and leave the root as it was (the same stored form, the
// same name, nothing owned); what reads without error must write, read back
// and write again to the same text.
#include "FuzzSupport.h"

#include "FormText.h"
#include "Forms.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cstdint>
#include <memory>

namespace {

// The class the text names for its root when that is registered, else a
// form: the header is renamed so that a form of a class of its own (the
// demo's) still reaches its body.
const QMetaObject *RootClass(QString &Text) {
  static const QRegularExpression Header(QStringLiteral("^\\s*object\\s+(?:\\w+\\s*:\\s*)?(\\w+)"));
  const QRegularExpressionMatch Match = Header.match(Text);
  if (Match.hasMatch()) {
    const QMetaObject *Meta = FindClass(Match.captured(1));
    if (Meta && Meta->inherits(&TComponent::staticMetaObject)) return Meta;
    Text.replace(Match.capturedStart(1), Match.capturedLength(1), QStringLiteral("TForm"));
  }
  return &TForm::staticMetaObject;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FuzzSupport::Start("orvel_fuzz_formtext");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
  QStringDecoder Utf8(QStringDecoder::Utf8);
  QString Text = Utf8(Bytes);
  if (Utf8.hasError()) {
    // Bytes that are no UTF-8 are refused as such, wherever they are.
    TForm Root(nullptr);
    try {
      ReadComponentText(Bytes, &Root);
    } catch (const EReadError &) {
      if (Root.ComponentCount() == 0) return 0;
    }
    FuzzSupport::Fault("bytes that are no UTF-8 read", Text);
  }
  const QMetaObject *Meta = RootClass(Text);

  std::unique_ptr<TComponent> Root(CreateComponent(Meta, nullptr));
  const QString Fresh = WriteComponentText(Root.get());
  try {
    ReadComponentText(Text, Root.get());
  } catch (const EReadError &) {
    if (Root->ComponentCount() != 0) FuzzSupport::Fault("components left behind after an error", Text);
    if (WriteComponentText(Root.get()) != Fresh || !Root->Name().isEmpty())
      FuzzSupport::Fault("the root changed by a read that failed", Text);
    return 0;
  }
  QString Written;
  try {
    Written = WriteComponentText(Root.get());
  } catch (const EWriteError &E) {
    FuzzSupport::Fault(E.what(), Text);
  }
  std::unique_ptr<TComponent> Again(CreateComponent(Meta, nullptr));
  try {
    ReadComponentText(Written, Again.get());
  } catch (const EReadError &E) {
    FuzzSupport::Fault(E.what(), Written);
  }
  if (WriteComponentText(Again.get()) != Written) FuzzSupport::Fault("written again differently", Written);
  return 0;
}
