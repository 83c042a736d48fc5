// A main window with scripted dialogs, its own settings folder and a folder
// of files to open.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "platform/ScriptedDialogService.h"
#include "support/TempDir.h"
#include "workspace/VMultiEdit.h"

namespace velmora::test {

// The item of a menu that shows the text, as a user finds it; null when none does.
inline QAction* ItemWithText(QMenu* menu, const QString& text) {
  for (QAction* item : menu->actions())
    if (item->text() == text) return item;
  return nullptr;
}

struct TMainFormTest : testing::Test {
  TTempDir Home;
  TTempDir Dir;
  TScriptedDialogService Dialogs;
  std::unique_ptr<TFrmMain> Form;
  int Terminated = 0;

  void SetUp() override { qputenv("VELMORA_HOME", QByteArray::fromStdString(Home.Path())); }
  void TearDown() override {
    Form.reset();
    EXPECT_TRUE(Dialogs.AllAnswersUsed());
  }

  TFrmMain& Make(std::vector<std::string> args = {"velmora"}) {
    Form.reset();  // one main window at a time, as in the program
    Form = std::make_unique<TFrmMain>(Dialogs, std::move(args));
    Form->OnTerminate = [this] { ++Terminated; };
    return *Form;
  }

  TVMultiEdit& Edit() { return Form->MultiEdit(); }
  TVMultiEditTab* Tab() { return Edit().ActiveTab(); }
  TCodeMemo& Editor() { return *Edit().ActiveEditor(); }

  std::vector<std::string> TabNames() {
    std::vector<std::string> names;
    for (int i = 0; i < Edit().TabCount(); ++i) names.push_back(Edit().Tab(i)->FileName());
    return names;
  }
  std::vector<std::string> PromptTexts() {
    std::vector<std::string> texts;
    for (const auto& prompt : Dialogs.Prompts()) texts.push_back(prompt.Text);
    return texts;
  }
  // Runs an action as a menu click does.
  void Run(const char* name) {
    Form->UpdateActions();
    QAction* action = Form->Action(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }
  bool Enabled(const char* name) {
    Form->UpdateActions();
    return Form->Action(name)->isEnabled();
  }
  void Modify(const std::string& text) {
    Editor().Lines().SetText(text);
    Tab()->SetModified(true);
  }
};

}  // namespace velmora::test
