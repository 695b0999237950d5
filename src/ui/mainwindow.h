#pragma once

#include "appentry.h"

#include <QMainWindow>
#include <QVariantList>

class ApplicationListWidget;
class CategoryListWidget;
class QLineEdit;
class QSplitter;

// The Control center's only window: the banner over a splitter with the
// category list and filter field on the left and the entry list on the right,
// and the Close and Help buttons below.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Hands the whole catalogue to the category list.
    void setEntries(const AppEntryList &entries);

public Q_SLOTS:
    void help();
    void textChanged(const QString &text);

private Q_SLOTS:
    void slotCurrentCategoryChanged(const QVariantList &categoryData);
    // The platform's Find key: to the filter field, its text selected.
    void slotFind();
    // Return in the filter field: the one tool found is started; else the
    // focus goes to the first tool, as with Down.
    void slotFilterReturn();
    void slotToTools();

private:
    CategoryListWidget *m_categoryList;
    ApplicationListWidget *m_applicationList;
    QSplitter *m_splitter;
    QLineEdit *m_filter;
};
