// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Both of the demo's forms, loaded from their stored definitions for one test.

#include "Orvelabt.h"
#include "Orvelunt.h"

#include <QString>

#include <ostream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

class DemoForms : public ::testing::Test {
protected:
  void SetUp() override {
    frmMain = new TfrmMain(nullptr);
    AboutBox = new TAboutBox(nullptr);
  }
  void TearDown() override {
    delete AboutBox;
    AboutBox = nullptr;
    delete frmMain;
    frmMain = nullptr;
  }

  // The control of that name on the main form or the About box.
  static TControl *Find(const QString &Name) {
    TComponent *Found = frmMain->FindComponent(Name);
    if (!Found) Found = AboutBox->FindComponent(Name);
    return qobject_cast<TControl *>(Found);
  }
};

// Parameterised tests over a table of rows, each row named by its Name.
template <class Row>
class DemoTable : public DemoForms, public ::testing::WithParamInterface<Row> {};

// The rows of every table live in their file's unnamed namespace, which is
// this one; gtest prints a failing row by its name.
namespace {
template <class Row>
  requires std::is_same_v<decltype(Row::Name), const char *>
void PrintTo(const Row &R, std::ostream *Out) {
  *Out << R.Name;
}
}  // namespace

struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row> &Info) const {
    return Info.param.Name;
  }
};
