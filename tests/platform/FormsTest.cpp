// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Buttons.h"
#include "ExtCtrls.h"
#include "FormText.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A form with the buttons a dialog has: Default gives mrOk, Other mrRetry,
// and the cancel button, when there is one, mrAbort (not mrCancel, so that it
// cannot be taken for the close command).
struct TDialogForm {
  explicit TDialogForm(bool WithCancel) {
    Form->SetBounds(0, 0, 300, 120);
    Edit->SetParent(Form.get());
    OK->SetParent(Form.get());
    OK->SetBounds(10, 40, 75, 25);
    OK->SetDefault(true);
    OK->SetModalResult(mrOk);
    Other->SetParent(Form.get());
    Other->SetBounds(90, 40, 75, 25);
    Other->SetModalResult(mrRetry);
    if (WithCancel) {
      Cancel = new TButton(Form.get());
      Cancel->SetParent(Form.get());
      Cancel->SetBounds(170, 40, 75, 25);
      Cancel->SetCancel(true);
      Cancel->SetModalResult(mrAbort);
    }
  }
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TEdit *Edit = new TEdit(Form.get());
  TButton *OK = new TButton(Form.get());
  TButton *Other = new TButton(Form.get());
  TButton *Cancel = nullptr;
};

struct KeyCase {
  const char *Name;
  bool WithCancel;
  bool FocusOther;  // the focus on the other button instead of the edit box
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  TModalResult Result;  // mrNone: the key must leave the form open
  friend void PrintTo(const KeyCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class DialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeys, PressTheButtonTheFormAssignsThem) {
  const KeyCase &Case = GetParam();
  TDialogForm Dialog(Case.WithCancel);
  TControl *Focus = Case.FocusOther ? static_cast<TControl *>(Dialog.Other) : Dialog.Edit;
  Dialog.Form->SetActiveControl(static_cast<TWinControl *>(Focus));
  TModalResult AfterKey = -1;
  TestSupport::OnNextModal([&](QWidget *Modal) {
    EXPECT_EQ(Modal, Dialog.Form->Handle());
    QTest::keyClick(Focus->Handle(), Case.Key, Case.Modifiers);
    AfterKey = Dialog.Form->ModalResult();
    // A key that pressed no button leaves the form to the close command.
    if (AfterKey == mrNone) Modal->close();
  });
  const TModalResult Result = Dialog.Form->ShowModal();
  EXPECT_EQ(AfterKey, Case.Result);
  EXPECT_EQ(Result, Case.Result == mrNone ? mrCancel : Case.Result);
  EXPECT_FALSE(Dialog.Form->Handle()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DialogKeys,
    ::testing::Values(KeyCase{"EnterPressesTheDefault", true, false, Qt::Key_Return, {}, mrOk},
                      KeyCase{"KeypadEnterPressesTheDefault", true, false, Qt::Key_Enter, Qt::KeypadModifier, mrOk},
                      KeyCase{"EnterPressesTheFocusedButton", true, true, Qt::Key_Return, {}, mrRetry},
                      KeyCase{"EscapePressesCancel", true, false, Qt::Key_Escape, {}, mrAbort},
                      KeyCase{"EscapeFromAButtonPressesCancel", true, true, Qt::Key_Escape, {}, mrAbort},
                      KeyCase{"EscapeWithoutCancelDoesNothing", false, false, Qt::Key_Escape, {}, mrNone},
                      KeyCase{"ControlEnterIsNoDialogKey", true, false, Qt::Key_Return, Qt::ControlModifier, mrNone}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Forms, ShowModalReturnsTheClickedButtonsResultAndHides) {
  TDialogForm Dialog(true);
  int Clicks = 0;
  Dialog.OK->OnClick = TNotifyEvent([&](TObject *) { ++Clicks; });
  TestSupport::OnNextModal([&](QWidget *) { QTest::mouseClick(Dialog.OK->Handle(), Qt::LeftButton); });
  EXPECT_EQ(Dialog.Form->ShowModal(), mrOk);
  EXPECT_EQ(Clicks, 1);
  EXPECT_FALSE(Dialog.Form->Handle()->isVisible());
  EXPECT_EQ(Dialog.Form->Handle()->windowModality(), Qt::NonModal);

  // Shown again, the form starts without a result; the close command cancels.
  TestSupport::OnNextModal([&](QWidget *Modal) {
    EXPECT_EQ(Dialog.Form->ModalResult(), mrNone);
    Modal->close();
  });
  EXPECT_EQ(Dialog.Form->ShowModal(), mrCancel);
  EXPECT_FALSE(Dialog.Form->Handle()->isVisible());
}

// A second modal form opened while the first is answered, with nothing
// waiting for it, could never be answered: the action that might is held up
// in its exec(). The watch closes it and fails the test rather than wait.
TEST(Forms, SecondModalNothingAnswersIsClosedWithAFailure) {
  TDialogForm First(true), Second(true);
  TModalResult Inner = -1;
  TestSupport::OnNextModal([&](QWidget *Modal) {
    EXPECT_NONFATAL_FAILURE(Inner = Second.Form->ShowModal(), "nothing to answer it");
    Modal->close();
  });
  EXPECT_EQ(First.Form->ShowModal(), mrCancel);
  EXPECT_EQ(Inner, mrCancel);
  EXPECT_FALSE(Second.Form->Handle()->isVisible());
}

TEST(Forms, CloseKindButtonClosesItsFormWithoutItsOnClick) {
  TForm Form(nullptr);
  auto *Close = new TBitBtn(&Form);
  Close->SetParent(&Form);
  Close->SetKind(bkClose);
  bool Clicked = false;
  Close->OnClick = TNotifyEvent([&](TObject *) { Clicked = true; });
  TestSupport::OnNextModal([&](QWidget *) { QTest::mouseClick(Close->Handle(), Qt::LeftButton); });
  EXPECT_EQ(Form.ShowModal(), mrCancel);

  Form.Show();
  QTest::mouseClick(Close->Handle(), Qt::LeftButton);
  EXPECT_FALSE(Form.Handle()->isVisible());
  EXPECT_FALSE(Form.Visible());
  EXPECT_FALSE(Clicked);
}

TEST(Forms, ButtonClickOnAFormThatIsNotModalSetsItsResultOnly) {
  TDialogForm Dialog(false);
  Dialog.Form->Show();
  QTest::mouseClick(Dialog.OK->Handle(), Qt::LeftButton);
  EXPECT_EQ(Dialog.Form->ModalResult(), mrOk);
  EXPECT_TRUE(Dialog.Form->Handle()->isVisible());
}

TEST(Forms, DialogFrameHasAFixedSizeThatFollowsTheBounds) {
  TForm Form(nullptr);
  Form.SetBorderStyle(bsDialog);
  Form.SetClientWidth(487);
  Form.SetClientHeight(323);
  EXPECT_EQ(Form.Handle()->minimumSize(), QSize(487, 323));
  EXPECT_EQ(Form.Handle()->maximumSize(), QSize(487, 323));
  EXPECT_EQ(Form.Width(), 487);
  EXPECT_EQ(Form.ClientHeight(), 323);
  EXPECT_FALSE(Form.Handle()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  Form.SetBorderStyle(bsSizeable);
  EXPECT_EQ(Form.Handle()->minimumSize(), QSize(0, 0));
  EXPECT_EQ(Form.Handle()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(Forms, ScreenCentredFormIsCentredWhenShown) {
  TForm Form(nullptr);
  Form.SetBounds(5, 5, 200, 100);
  Form.SetPosition(poScreenCenter);
  Form.Show();
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(Form.Left(), Area.x() + (Area.width() - 200) / 2);
  EXPECT_EQ(Form.Top(), Area.y() + (Area.height() - 100) / 2);
  EXPECT_EQ(Form.Handle()->geometry().topLeft(), QPoint(Form.Left(), Form.Top()));
}

TEST(Forms, ActiveControlHasTheFocusWhenShown) {
  TDialogForm Dialog(true);
  Dialog.Form->SetActiveControl(Dialog.Other);
  Dialog.Form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.Form->Handle()));
  EXPECT_TRUE(Dialog.Other->Focused());
}

// A form and a panel on it show one face, on the light default theme (where
// the face is toned so that bevels show) and after a change to a dark one
// while the form shows.
TEST(Forms, FormShowsTheFaceItsPanelsPaint) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 120, 60);
  auto *Panel = new TPanel(&Form);
  Panel->SetParent(&Form);
  Panel->SetBounds(10, 10, 60, 40);
  Panel->SetBevelOuter(bvNone);
  Form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Handle()));
  const QPalette Saved = QGuiApplication::palette();
  for (const QColor Button : {QColor(), QColor(49, 54, 59)}) {
    if (Button.isValid()) {
      QPalette Dark = Saved;
      for (QPalette::ColorRole Role : {QPalette::Button, QPalette::Window}) Dark.setColor(Role, Button);
      QGuiApplication::setPalette(Dark);
      QApplication::processEvents();  // the new palette reaches the widgets by posted events
    }
    const QImage Image = TestSupport::Grab(Form.Handle());
    const std::string Theme = Button.isValid() ? "dark" : "light";
    EXPECT_EQ(Image.pixelColor(5, 5), ToQColor(clBtnFace)) << Theme;
    EXPECT_EQ(Image.pixelColor(40, 30), Image.pixelColor(5, 5)) << Theme;
  }
  QGuiApplication::setPalette(Saved);
}

// Forms showing the face share one palette, their controls too. Qt's style
// keys its cached pixmaps by palette: with a palette of each form's own, every
// form made filled that cache anew and memory grew with each one.
TEST(Forms, FormsShowingTheFaceShareOnePalette) {
  std::unique_ptr<TForm> Forms[2];
  qint64 Keys[2][2];
  for (int I = 0; I < 2; ++I) {
    Forms[I] = std::make_unique<TForm>(nullptr);
    auto *Button = new TButton(Forms[I].get());
    Button->SetParent(Forms[I].get());
    Forms[I]->Show();
    Keys[I][0] = Forms[I]->Handle()->palette().cacheKey();
    Keys[I][1] = Button->Handle()->palette().cacheKey();
    EXPECT_EQ(Forms[I]->Handle()->palette().color(QPalette::Window), ToQColor(clBtnFace));
  }
  EXPECT_EQ(Keys[0][0], Keys[1][0]);
  EXPECT_EQ(Keys[0][1], Keys[1][1]);
}

TEST(Forms, GetParentFormWalksUpTheParents) {
  TForm Form(nullptr);
  auto *Panel = new TPanel(&Form);
  Panel->SetParent(&Form);
  auto *Inner = new TButton(&Form);
  Inner->SetParent(Panel);
  auto *Loose = new TButton(&Form);
  EXPECT_EQ(GetParentForm(Inner), &Form);
  EXPECT_EQ(GetParentForm(&Form), &Form);
  EXPECT_EQ(GetParentForm(Loose), nullptr);
}

// A form class as the demo writes them: fields, a handler and a stored definition.
class TLoadableForm : public TForm {
  Q_OBJECT
  Q_PROPERTY(TLabel *Label1 MEMBER Label1 STORED false)
  Q_PROPERTY(TButton *Button1 MEMBER Button1 STORED false)
public:
  explicit TLoadableForm(const QString &Path) : TForm(nullptr) { LoadForm(Path); }
  TLabel *Label1 = nullptr;
  TButton *Button1 = nullptr;
  int Creates = 0;
  QString CaptionAtCreate;
public slots:
  void FormCreate(TObject *) {
    ++Creates;
    CaptionAtCreate = Label1 ? Label1->Caption() : QString();
  }
};

// A stored form in a file of its own, as a resource would hold it.
class StoredForm : public ::testing::Test {
protected:
  QString Write(const QString &Text) {
    File.open();
    File.write(Text.toUtf8());
    File.close();
    return File.fileName();
  }
  QTemporaryFile File;
};

TEST_F(StoredForm, LoadsFieldsReferencesAndSizesThenRunsOnCreate) {
  const QString Path = Write(QStringLiteral(
      "object LoadableForm: TLoadableForm\n"
      "  ActiveControl = Button1\n"
      "  BorderStyle = bsDialog\n"
      "  Caption = 'Stored'\n"
      "  ClientHeight = 120\n"
      "  ClientWidth = 240\n"
      "  OnCreate = FormCreate\n"
      "  object Label1: TLabel\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 60\n"
      "    Height = 40\n"
      "    Caption = 'A caption long enough to wrap'\n"
      "    WordWrap = True\n"
      "  end\n"
      "  object Button1: TButton\n"
      "    Left = 8\n"
      "    Top = 80\n"
      "    Caption = 'OK'\n"
      "    Default = True\n"
      "    TabOrder = 0\n"
      "  end\n"
      "end\n"));
  TLoadableForm Form(Path);
  ASSERT_NE(Form.Label1, nullptr);
  ASSERT_NE(Form.Button1, nullptr);
  EXPECT_EQ(Form.ActiveControl(), Form.Button1);
  EXPECT_EQ(Form.Handle()->windowTitle(), QStringLiteral("Stored"));
  EXPECT_EQ(Form.Handle()->size(), QSize(240, 120));
  EXPECT_EQ(Form.Creates, 1);
  EXPECT_EQ(Form.CaptionAtCreate, QStringLiteral("A caption long enough to wrap"));
  // The label sized itself once the read was done: the stored width kept, the height its lines'.
  EXPECT_EQ(Form.Label1->Width(), 60);
  const QFontMetrics Metrics(Form.Label1->Font()->Handle());
  EXPECT_EQ(Form.Label1->Height(),
            Metrics.boundingRect(QRect(0, 0, 60, 0), Qt::TextWordWrap, Form.Label1->Caption()).height());
  EXPECT_GT(Form.Label1->Height(), Metrics.height());
  EXPECT_FALSE(Form.Visible());
}

TEST_F(StoredForm, BadDefinitionsThrow) {
  EXPECT_THROW(TLoadableForm(QStringLiteral(":/no/such.form")), std::runtime_error);
  const QString Path = Write(QStringLiteral("object LoadableForm: TLoadableForm\n  Colour = clRed\nend\n"));
  EXPECT_THROW(TLoadableForm{Path}, EReadError);
}

TEST(Application, FirstFormCreatedIsTheMainFormAndRunEndsWhenItCloses) {
  TForm *First = nullptr;
  TForm *Second = nullptr;
  Application->CreateForm(First);
  Application->CreateForm(Second);
  EXPECT_EQ(Application->MainForm(), First);
  EXPECT_EQ(First->Owner(), Application);
  EXPECT_FALSE(First->Visible());
  bool ShownWhileRunning = false;
  QTimer::singleShot(0, [&] {
    ShownWhileRunning = First->Handle()->isVisible();
    First->Handle()->close();
  });
  Application->Run();
  EXPECT_TRUE(ShownWhileRunning);
  // Leaving the program frees the forms the application owns.
  EXPECT_EQ(Application->ComponentCount(), 0);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace

#include "FormsTest.moc"
