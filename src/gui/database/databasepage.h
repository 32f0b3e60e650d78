// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class DataControl;
class PageTextEdit;
class QuickFind;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The DataBase page: one snippet record (four descriptive fields, location,
// code), the captions of the fields, the pick-list entry boxes and the find
// panel.
class DatabasePage : public QWidget
{
    Q_OBJECT
public:
    explicit DatabasePage(QWidget *parent = nullptr);

    // While a find is open the panel takes the strip at the bottom of the
    // page (the window is made taller for it) and the record's controls
    // keep the height above it.
    void setFindOpen(bool open);
    bool isFindOpen() const { return m_findOpen; }
    // The strip of the record bar, which the blank panel covers during a
    // find: 20, 3350, 4100 x 500 twips where the fields above it fit.
    QRect recordBarStrip() const;

    // The search box above the record's code, over all fields (Ctrl+F).
    QuickFind *quickFind() const { return m_quickFind; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The page's controllers and its window work on the controls directly;
    // everyone else asks them. Each control's objectName is its name
    // without the prefix.
    friend class DatabaseController;
    friend class MainWindow;
    friend class PickListSetup;
    friend class RecordBinding;
    friend class RecordFinder;

    QWidget *m_fields;
    QWidget *m_recordRows = nullptr;
    QWidget *m_recordBar = nullptr;
    QuickFind *m_quickFind;
    bool m_findOpen = false;

    // The field captions, txtfun1 .. txtfun4.
    QLineEdit *m_txtfun[4] = {};
    QComboBox *m_cmb1db = nullptr;
    QComboBox *m_cmb2db = nullptr;
    QLineEdit *m_txt1db = nullptr;
    QLineEdit *m_txt2db = nullptr;
    QLineEdit *m_txtlocationdb = nullptr;
    // Record navigation: first, previous, next, last.
    DataControl *m_Data1 = nullptr;
    PageTextEdit *m_RichTextBox8 = nullptr;
    QPushButton *m_cmdinsertdb = nullptr;
    QPushButton *m_cmdgodb = nullptr;
    QPushButton *m_cmdopendb = nullptr;
    QPushButton *m_cmdindentdb = nullptr;
    QPushButton *m_cmdfontdb = nullptr;
    QPushButton *m_cmdcolourdb = nullptr;
    QLabel *m_lblfontdb = nullptr;
    QLabel *m_lblsizedb = nullptr;
    QPushButton *m_Command3 = nullptr;

    // Pick lists: m_txtlist[list - 1][entry - 1] (txtlist11 .. txtlist215),
    // shown in the set-up mode.
    QWidget *m_picpicklists = nullptr;
    QLineEdit *m_txtlist[2][15] = {};
    QLabel *m_Label16 = nullptr;
    QLabel *m_Label17 = nullptr;
    QPushButton *m_cmdsavclose = nullptr;

    // Find panel: the field options (optfind(0) .. optfind(2)), operator and
    // keyword, its buttons and help icon; shown below the record while a
    // find is open.
    QWidget *m_Picturefind = nullptr;
    QRadioButton *m_optfind[3] = {};
    QComboBox *m_cmboper = nullptr;
    QLineEdit *m_txtfind = nullptr;
    QPushButton *m_cmdFindNow = nullptr;
    QPushButton *m_cmdNewFind = nullptr;
    QPushButton *m_cmdCanFind = nullptr;
    QToolButton *m_imgfindhelp = nullptr;
    QToolButton *m_imgdbhelp = nullptr;
    QToolButton *m_Image3 = nullptr; // help on the pick lists
    QLabel *m_Label14 = nullptr;
    QLabel *m_Label15 = nullptr;
    // The blank panel that covers part of the record's controls while a
    // find is open.
    QWidget *m_Blanker = nullptr;
};
