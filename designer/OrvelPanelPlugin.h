// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Offers OrvelPanel to Qt Designer: in a widget-box group of its own, as a
// container that children are dropped on, its properties in the editor.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class OrvelPanelPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
  explicit OrvelPanelPlugin(QObject *parent = nullptr) : QObject(parent) {}

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override { return true; }
  QWidget *createWidget(QWidget *parent) override;
  bool isInitialized() const override { return FInitialized; }
  void initialize(QDesignerFormEditorInterface *Core) override;
  QString domXml() const override;

private:
  bool FInitialized = false;
};
