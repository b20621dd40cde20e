#pragma once
// Forms (top-level windows) and the application object that owns them.

#include "Controls.h"

// Message box flags and results, as the old platform numbers them.
enum : int { MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_YESNOCANCEL = 0x0003, MB_YESNO = 0x0004 };
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// A top-level window. Left and Top are screen coordinates; the client area
// is the whole widget.
class TForm : public TWinControl {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TForm(TComponent *AOwner);

  void SetVisible(bool Value) override;
  // Hides the form; closing the main form ends Application->Run.
  void Close();

protected:
  void TextChanged() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
};

class TApplication : public TComponent {
  Q_OBJECT
public:
  explicit TApplication(TComponent *AOwner);

  QString Title() const { return FTitle; }
  void SetTitle(const QString &Value) { FTitle = Value; }
  TForm *MainForm() const { return FMainForm; }

  // Creates a form owned by the application; the first one becomes MainForm.
  template <class T>
  void CreateForm(T *&Reference) {
    Attach();
    Reference = new T(this);
    if (!FMainForm) FMainForm = Reference;
  }
  // Shows the main form and returns when it has closed.
  void Run();
  // A modal message box showing Text as plain text, "\n\r" pairs as line breaks.
  // Flags picks the buttons (MB_OK, MB_OKCANCEL, ...); returns IDOK, IDCANCEL, ...
  int MessageBox(const QString &Text, const QString &Caption, int Flags = MB_OK);

private:
  // Frees the forms when the running QApplication quits.
  void Attach();

  QString FTitle;
  QPointer<TForm> FMainForm;
  bool FAttached = false;
};

// The one application object; it works inside whatever QApplication is running.
extern TApplication *const Application;
