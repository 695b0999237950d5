#include "mainwindow.h"
#include "applicationlistwidget.h"
#include "categorylistwidget.h"
#include <QLineEdit>
#include <QSplitter>
MainWindow::MainWindow()
    : m_categoryList(nullptr), m_applicationList(nullptr), m_splitter(nullptr), m_filter(nullptr)
{
    setWindowTitle(tr("Control center"));
}
MainWindow::~MainWindow() = default;
void MainWindow::setEntries(const AppEntryList &) {}
void MainWindow::help() {}
void MainWindow::textChanged(const QString &) {}
void MainWindow::slotCurrentCategoryChanged(const QVariantList &) {}
