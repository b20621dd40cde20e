// Reads arbitrary bytes as a stored form into a fresh root. Bad input must
// end in EReadError and nothing else; what reads without error must write,
// read back and write again to the same text.
#include "FormText.h"
#include "Forms.h"
#include "OrvelPnl.h"
#include "StdReg.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's warnings about odd values (a zero font size) would flood the output.
void DropMessages(QtMsgType Type, const QMessageLogContext &, const QString &Message) {
  if (Type != QtFatalMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(Message));
  std::abort();
}

[[noreturn]] void Fault(const char *What, const QString &Text) {
  std::fprintf(stderr, "%s:\n%s\n", What, Text.toUtf8().constData());
  std::abort();
}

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

// Qt keeps the fontconfig database it loads until the process ends.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(DropMessages);
  static int Argc = 1;
  static char Name[] = "orvel_fuzz_formtext";
  static char *Argv[] = {Name, nullptr};
  static QApplication App(Argc, Argv);
  RegisterStandardClasses();
  RegisterClass<TOrvelPanel>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
  QStringDecoder Utf8(QStringDecoder::Utf8);
  QString Text = Utf8(Bytes);
  if (Utf8.hasError()) Text = QString::fromLatin1(Bytes);
  const QMetaObject *Meta = RootClass(Text);

  std::unique_ptr<TComponent> Root(CreateComponent(Meta, nullptr));
  try {
    ReadComponentText(Text, Root.get());
  } catch (const EReadError &) {
    if (Root->ComponentCount() != 0) Fault("components left behind after an error", Text);
    return 0;
  }
  const QString Written = WriteComponentText(Root.get());
  std::unique_ptr<TComponent> Again(CreateComponent(Meta, nullptr));
  try {
    ReadComponentText(Written, Again.get());
  } catch (const EReadError &E) {
    Fault(E.what(), Written);
  }
  if (WriteComponentText(Again.get()) != Written) Fault("written again differently", Written);
  return 0;
}
