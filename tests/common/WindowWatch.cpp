// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "WindowWatch.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace TestSupport {

namespace {

std::string Describe(const QWidget *Window) {
  QString Text = QStringLiteral("%1 \"%2\"").arg(QLatin1String(Window->metaObject()->className()), Window->windowTitle());
  if (!Window->objectName().isEmpty()) Text += QStringLiteral(" (%1)").arg(Window->objectName());
  return Text.toStdString();
}

// A dialog's own way out: a message box without an escape button ignores the
// close command.
void CloseWindow(QWidget *Window) {
  if (auto *Dialog = qobject_cast<QDialog *>(Window))
    Dialog->reject();
  else
    Window->close();
}

// The failed checks of the running test so far.
int Failures() {
  const ::testing::TestInfo *Test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!Test) return 0;
  int Count = 0;
  for (int I = 0; I < Test->result()->total_part_count(); ++I) Count += Test->result()->GetTestPartResult(I).failed();
  return Count;
}

class TWindowWatch : public QObject {
public:
  TWindowWatch() : QObject(qApp) {
    Tick.setInterval(50);
    connect(&Tick, &QTimer::timeout, this, &TWindowWatch::CloseUnattended);
    Tick.start();
  }

  // Each handler polls on a timer of its own: Qt does not fire a timer again
  // while its own timeout runs, and the watch must keep ticking while an
  // action runs (an action may open a second dialog).
  void Await(std::function<void(QWidget *)> Action) {
    auto *Handler = new QTimer(this);
    Handler->setInterval(10);
    Waiting << Handler;
    connect(Handler, &QTimer::timeout, this, [this, Handler, Action = std::move(Action)]() mutable {
      QWidget *Modal = QApplication::activeModalWidget();
      if (!Modal || Acting.contains(Modal)) return;
      Waiting.removeOne(Handler);
      Handler->stop();
      Handler->deleteLater();
      Answer(Modal, std::move(Action));
    });
    Handler->start();
  }

  void AtTestEnd() {
    if (!Waiting.isEmpty()) {
      ADD_FAILURE() << Waiting.size() << " modal dialog(s) the test waited for never opened";
      qDeleteAll(Waiting);
      Waiting.clear();
    }
    for (QWidget *Window : QApplication::topLevelWidgets())
      if (Window->isVisible() && Window->windowType() != Qt::ToolTip) {
        ADD_FAILURE() << "the test left " << Describe(Window) << " open; the watch closed it";
        CloseWindow(Window);
      }
  }

private:
  void Answer(QWidget *Modal, std::function<void(QWidget *)> Action) {
    const QPointer<QWidget> Dialog(Modal);
    Acting << Modal;
    // Keys reach what a user's would once the window is active and its focus
    // widget has the keyboard: on a busy machine, some turns after it shows.
    const auto Ready = [&] {
      // A window shown again is still the focus window to the offscreen
      // platform, which never took it away and so reports nothing new.
      if (!Dialog->isActiveWindow() && QGuiApplication::focusWindow() == Dialog->windowHandle() &&
          Dialog->windowHandle()->isExposed())
        QApplication::setActiveWindow(Dialog);
      return Dialog->isActiveWindow() && (!Dialog->focusWidget() || QApplication::focusWidget() == Dialog->focusWidget());
    };
    if (!QTest::qWaitFor([&] { return !Dialog || !Dialog->isVisible() || Ready(); }, WaitLimitMs)) {
      ADD_FAILURE() << Describe(Dialog) << " did not become active in " << WaitLimitMs << " ms; closed unanswered";
      CloseWindow(Dialog);
    } else if (!Dialog || !Dialog->isVisible()) {
      ADD_FAILURE() << "the modal dialog closed before it could be answered";
    } else {
      const int Before = Failures();
      Action(Dialog);
      // A failed check (an ASSERT returns from Action) leaves the dialog to
      // nobody: close it, so that the test goes on to report.
      if (Dialog && Dialog->isVisible() && Failures() > Before) CloseWindow(Dialog);
    }
    Acting.removeOne(Modal);
  }

  // A modal dialog that no handler waits for and none acts on gets
  // WaitLimitMs; then it is closed, and the test fails. One that opened over a
  // dialog a handler acts on goes at the next tick: nothing can answer it, as
  // the action waits in its exec().
  void CloseUnattended() {
    QWidget *Modal = QApplication::activeModalWidget();
    if (!Modal || !Waiting.isEmpty() || Acting.contains(Modal)) {
      Unattended = nullptr;
      return;
    }
    if (Unattended != Modal) {
      Unattended = Modal;
      Since.start();
      return;
    }
    if (Since.elapsed() < (Acting.isEmpty() ? WaitLimitMs : 0)) return;
    Unattended = nullptr;
    ADD_FAILURE() << Describe(Modal) << " stayed open with nothing to answer it; the watch closed it";
    CloseWindow(Modal);
  }

  QTimer Tick;
  QList<QTimer *> Waiting;  // the handlers' timers
  QList<QWidget *> Acting;  // the dialogs handlers act on, innermost last
  QPointer<QWidget> Unattended;
  QElapsedTimer Since;
};

TWindowWatch *Watch = nullptr;

class TTestEnd : public ::testing::EmptyTestEventListener {
  // Listeners hear of a test's end in reverse order, so this comes before the
  // printer's verdict, and the test is still the one that failures count for.
  void OnTestEnd(const ::testing::TestInfo &) override { Watch->AtTestEnd(); }
};

}  // namespace

void OnNextModal(std::function<void(QWidget *)> Action) { Watch->Await(std::move(Action)); }

QWidget *KeyTarget(QWidget *Dialog) { return Dialog->focusWidget() ? Dialog->focusWidget() : Dialog; }

void WatchWindows() {
  Watch = new TWindowWatch;
  ::testing::UnitTest::GetInstance()->listeners().Append(new TTestEnd);
}

}  // namespace TestSupport
