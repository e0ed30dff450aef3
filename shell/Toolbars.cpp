/*
 * Builds the four toolbars from one button table and routes their clicks. kButtons is assembled
 * once at static initialisation by merging the fixed rows below with the drawing tools' rows of
 * ToolTable. Build turns each row into a QAction in table order, so a toolbar's actions() list
 * holds its buttons by number, which Button and every ButtonClick handler rely on. Each triggered
 * action calls its toolbar's handler with the button number. ToolTipFilter swallows tooltips while
 * ShowTips is off or on Toolbar4, and PresetPopupTrigger passes mouse releases over Toolbar4 to
 * Toolbar4_MouseUp.
 */
#include "shell/Toolbars.h"

#include "annotate/NotesPanel.h"
#include "annotate/ToolTable.h"
#include "platform/PlainToolTip.h"
#include "shell/MForm.h"
#include "shell/MenuCommands.h"
#include "shell/MenuDecisions.h"
#include "shell/MenuServices.h"
#include "shell/Menus.h"
#include "shell/ShellState.h"
#include "shell/ToolbarPictures.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolTip>

namespace Toolbars {

namespace {

// The buttons that are no drawing tool; the tools' buttons come from
// annotate/ToolTable and take the numbers between these.
const QList<ToolbarButton> kFixedButtons = {
    {"Toolbar1", 1, nullptr, 0, ""},
    {"Toolbar1", 2, "PrevImage", 1, "Prev Image"},
    {"Toolbar1", 3, "NextImage", 2, "Next Image"},
    {"Toolbar1", 4, nullptr, 0, ""},
    {"Toolbar1", 5, "PrevStudy", 3, "Prev Study"},
    {"Toolbar1", 6, "NextStudy", 4, "Next Study"},
    {"Toolbar1", 7, nullptr, 0, ""},
    {"Toolbar1", 8, "LoadPatient", 5, "Load Patient"},
    {"Toolbar1", 9, nullptr, 0, ""},

    {"Toolbar3", 1, nullptr, 0, ""},
    {"Toolbar3", 2, "LoadPatient", 22, "Load Patient"},
    {"Toolbar3", 3, nullptr, 0, ""},
    {"Toolbar3", 4, "PrevStudy", 23, "Prev Study"},
    {"Toolbar3", 5, "NextStudy", 24, "Next Study"},
    {"Toolbar3", 6, nullptr, 0, ""},
    {"Toolbar3", 7, "PrevImage", 25, "Prev Image"},
    {"Toolbar3", 8, "NextImage", 26, "Next Image"},
    {"Toolbar3", 9, nullptr, 0, ""},

    // Buttons 1 to 4 have no text key: DoText names their options' states.
    {"Toolbar2", 1, "FourWindows", 0, "Enlarge Image"},
    {"Toolbar2", 2, "ImagesFixed", 0, "Fixed"},
    {"Toolbar2", 3, "MouseFast", 0, "Mouse Fast"},
    {"Toolbar2", 4, "TextOnImages", 0, "Text On"},
    {"Toolbar2", 5, nullptr, 0, ""},
    {"Toolbar2", 6, "Reload", 7, "Reload"},
    {"Toolbar2", 7, "ClearWindow", 8, "Clear Window"},
    {"Toolbar2", 8, "ClearAllWindows", 9, "Clear all Windows"},
    {"Toolbar2", 9, nullptr, 0, ""},
    {"Toolbar2", 10, "SendImageToPrintForm", 10, "Send Image to Print Form"},
    {"Toolbar2", 11, "SaveMeasurements", 11, "Save Measurements"},
    {"Toolbar2", 12, nullptr, 0, ""},
    {"Toolbar2", 13, "UndoLine", 12, "Undo Line"},
    {"Toolbar2", 14, "ClearAllLines", 13, "Clear all Lines"},
    {"Toolbar2", 15, nullptr, 0, ""},

    // Picture-only buttons without tooltips.
    {"Toolbar4", 2, "Preset1", 0, ""},
    {"Toolbar4", 3, "Preset2", 0, ""},
    {"Toolbar4", 4, "Preset3", 0, ""},
    {"Toolbar4", 5, "Preset4", 0, ""},
    {"Toolbar4", 6, "Preset5", 0, ""},
};

// A toolbar's buttons in order: its fixed buttons and its tools' buttons
// (button: the tool table's column of this toolbar, nullptr for none)
// merged by number, which runs from 1 without a gap.
void AppendToolbar(QList<ToolbarButton>& buttons, const char* toolbar, int ToolTable::Tool::*button, bool withTip) {
    // Linear search of the fixed rows. Toolbar names are compared as strings, not as pointers,
    // because equal literals need not share an address.
    const auto fixed = [toolbar](int number) -> const ToolbarButton* {
        for (const ToolbarButton& b : kFixedButtons) {
            if (b.Button == number && QLatin1String(b.Toolbar) == QLatin1String(toolbar)) return &b;
        }
        return nullptr;
    };
    // Numbers are tried upward until neither a tool nor a fixed row claims one, so a gap in the
    // numbering ends the toolbar and any later rows are left out. For example, Toolbar1 has fixed
    // rows 1 to 9 and no tool column, so it stops at 10.
    for (int number = 1;; ++number) {
        const ToolTable::Tool* tool = nullptr;
        // The whole tool table is scanned and the last matching row wins. With button nullptr no
        // tool matches, and a tool row goes before a fixed row of the same number.
        for (const ToolTable::Tool& row : ToolTable::kTools) {
            if (button && row.*button == number) tool = &row;
        }
        if (tool) {
            // Only Toolbar2 passes withTip. The preset toolbar's tool buttons get key 0 and an
            // empty tooltip.
            buttons.append({toolbar, number, tool->Picture, withTip ? tool->TipTextKey : 0, withTip ? tool->Name : ""});
        } else if (const ToolbarButton* b = fixed(number)) {
            buttons.append(*b);
        } else {
            return;
        }
    }
}

// The order of these calls is the order of kButtons, and Build adds the actions in that order.
QList<ToolbarButton> MakeButtons() {
    QList<ToolbarButton> buttons;
    AppendToolbar(buttons, "Toolbar1", nullptr, false);
    AppendToolbar(buttons, "Toolbar3", nullptr, false);
    AppendToolbar(buttons, "Toolbar2", &ToolTable::Tool::Toolbar2Button, true);
    AppendToolbar(buttons, "Toolbar4", &ToolTable::Tool::PresetToolbarButton, false);
    return buttons;
}

// Built once during static initialisation. Buttons() hands out this same list.
const QList<ToolbarButton> kButtons = MakeButtons();

constexpr int kPictureSize = 16;


// Keeps a toolbar button's tooltip hidden while Show Tool Tips is off, and
// always on the preset toolbar, which has none. (An action whose tooltip
// was cleared would otherwise show its text.)
class ToolTipFilter : public QObject {
public:
    ToolTipFilter(QObject* parent, const QToolBar* presets) : QObject(parent), presets_(presets) {}

protected:
    // Only ToolTip events are handled. Returning true swallows the event after hiding any tooltip
    // already shown. A button counts as on the presets toolbar when its widget's parent is that
    // toolbar.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const bool onPresets = widget && widget->parentWidget() == presets_;
        // ShowTips is read at each event, so switching the option takes effect without
        // reinstalling the filter.
        if (ShowTips && !onPresets) return false;
        QToolTip::hideText();
        return true;
    }

private:
    const QToolBar* presets_;
};

// Hands right-button releases over Toolbar4 (also those its buttons pass
// on, which take only the left button) to Toolbar4_MouseUp.
class PresetPopupTrigger : public QObject {
public:
    // Parented to Toolbar4, so the toolbar owns and deletes it.
    PresetPopupTrigger(MForm& form) : QObject(form.Toolbar4), form_(form) {}

protected:
    // Returning false lets the release still reach Toolbar4. Left and middle releases are
    // forwarded too, and Toolbar4_MouseUp drops them.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        Toolbar4_MouseUp(form_, ButtonCode(mouse->button()), ShiftCode(mouse->modifiers()), at.x(), at.y());
        return false;
    }

private:
    // Codes 1 left, 2 right, 4 middle, 0 any other button. Toolbar4_MouseUp acts only on 2.
    static int ButtonCode(Qt::MouseButton button) {
        switch (button) {
            case Qt::LeftButton: return 1;
            case Qt::RightButton: return 2;
            case Qt::MiddleButton: return 4;
            default: return 0;
        }
    }
    // A bit set: 1 Shift, 2 Control, 4 Alt. For example, Shift with Alt gives 5. Toolbar4_MouseUp
    // ignores this value.
    static int ShiftCode(Qt::KeyboardModifiers modifiers) {
        return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
               (modifiers & Qt::AltModifier ? 4 : 0);
    }

    MForm& form_;
};

// Returns nullptr for any other name.
QToolBar* ToolbarNamed(MForm& form, const QString& name) {
    if (name == QLatin1String("Toolbar1")) return form.Toolbar1;
    if (name == QLatin1String("Toolbar2")) return form.Toolbar2;
    if (name == QLatin1String("Toolbar3")) return form.Toolbar3;
    if (name == QLatin1String("Toolbar4")) return form.Toolbar4;
    return nullptr;
}

// Any name but the first three falls to Toolbar4's handler.
void (*HandlerOf(const QString& toolbar))(MForm&, int) {
    if (toolbar == QLatin1String("Toolbar1")) return Toolbar1_ButtonClick;
    if (toolbar == QLatin1String("Toolbar2")) return Toolbar2_ButtonClick;
    if (toolbar == QLatin1String("Toolbar3")) return Toolbar3_ButtonClick;
    return Toolbar4_ButtonClick;
}

// Each action goes at the toolbar's end, so calling this in table order makes actions()[b - 1]
// button b. A separator gets an object name too, so the numbering stays continuous.
void AddButton(MForm& form, QToolBar& toolbar, const ToolbarButton& b) {
    const QString name = QLatin1String(b.Toolbar);
    QAction* action = nullptr;
    if (!b.Picture) {
        action = toolbar.addSeparator();
    } else {
        // The tooltip doubles as the action's text, so an empty ToolTip gives an action with
        // neither.
        action = toolbar.addAction(ToolbarPicture(QLatin1String(b.Picture)), QString::fromLatin1(b.ToolTip));
        action->setToolTip(QString::fromLatin1(b.ToolTip));
        const int button = b.Button;
        const auto handler = HandlerOf(name);
        // The handler and button number are captured by value and the form by reference. With the
        // form as the connection's context, the connection ends when the form is destroyed.
        QObject::connect(action, &QAction::triggered, &form, [&form, handler, button] { handler(form, button); });
    }
    action->setObjectName(name + QLatin1Char('_') + QString::number(b.Button));
}

// A drawing-tool button of the tool strip: the tool is chosen and the active image
// window takes the keys again.
void ToolButton(MForm& form, int command) {
    MenuCommands::ChooseDrawingTool(form, command);
    FocusActiveImageWindow(form);
}

}  // namespace

const QList<ToolbarButton>& Buttons() { return kButtons; }

void Build(MForm& form) {
    const std::pair<QToolBar*, const char*> toolbars[] = {
        {form.Toolbar1, "Toolbar1"}, {form.Toolbar2, "Toolbar2"}, {form.Toolbar3, "Toolbar3"}, {form.Toolbar4, "Toolbar4"}};
    for (const auto& [toolbar, name] : toolbars) {
        toolbar->setObjectName(QString::fromLatin1(name));
        toolbar->setIconSize(QSize(kPictureSize, kPictureSize));
        toolbar->setMovable(false);
        toolbar->setFloatable(false);
    }
    // ToolbarNamed's result is dereferenced unchecked, so every table row must name one of the
    // four toolbars.
    for (const ToolbarButton& b : kButtons) AddButton(form, *ToolbarNamed(form, QLatin1String(b.Toolbar)), b);
    // The tool strip keeps its designed width (the layout mirrors the panel
    // with it) and is as long as its buttons.
    form.Toolbar2->resize(form.Toolbar2->width(), form.Toolbar2->sizeHint().height());

    // One filter, owned by the form, is shared by all button widgets. It sits on the buttons'
    // widgets because the tooltip event goes to the widget under the pointer.
    auto* tips = new ToolTipFilter(&form, form.Toolbar4);
    for (QToolBar* toolbar : {form.Toolbar1, form.Toolbar2, form.Toolbar3, form.Toolbar4}) {
        for (QAction* action : toolbar->actions()) {
            // This runs after every action is added. A button added later would get no filter.
            if (QWidget* widget = toolbar->widgetForAction(action)) widget->installEventFilter(tips);
        }
    }
    // A right click over Toolbar4 shows no context menu, not even its parent's, and its release
    // reaches PresetPopupTrigger.
    form.Toolbar4->setContextMenuPolicy(Qt::PreventContextMenu);
    form.Toolbar4->installEventFilter(new PresetPopupTrigger(form));
}

QAction* Button(const QToolBar& toolbar, int button) {
    const QList<QAction*> actions = toolbar.actions();
    // Returns nullptr for 0, negatives and numbers past the last action. Separators count, as in
    // the table's numbering.
    return button >= 1 && button <= actions.size() ? actions[button - 1] : nullptr;
}

void SetButtonTip(QAction& button, const QString& text) {
    if (button.isSeparator()) return;
    // An action without a tooltip of its own shows its text instead; the
    // text goes with the tooltip so that an empty one shows nothing.
    button.setText(text);
    button.setToolTip(PlainToolTip(text));
}

// Separators and unknown numbers do nothing. CF1_Click's argument picks the step: 1 or 0 for the
// previous or next image, 3 or 2 for the previous or next study.
void Toolbar1_ButtonClick(MForm& form, int button) {
    switch (button) {
        case 2: form.CF1_Click(1); break;  // previous image
        case 3: form.CF1_Click(0); break;  // next image
        case 5: form.CF1_Click(3); break;  // previous study
        case 6: form.CF1_Click(2); break;  // next study
        case 8: form.cmdNovi_Click(0); break;
        default: break;
    }
}

// Runs the same actions as Toolbar1 in its reversed button order: Load Patient first, then
// studies, then images.
void Toolbar3_ButtonClick(MForm& form, int button) {
    switch (button) {
        case 2: form.cmdNovi_Click(0); break;
        case 4: form.CF1_Click(3); break;
        case 5: form.CF1_Click(2); break;
        case 7: form.CF1_Click(1); break;
        case 8: form.CF1_Click(0); break;
        default: break;
    }
}

// Unlisted numbers, the separators 5, 9, 12 and 15 among them, fall to the tool table. A number
// without a tool does nothing.
void Toolbar2_ButtonClick(MForm& form, int button) {
    switch (button) {
        case 1: form.ToggleLayout(); break;
        case 2: form.ToggleFixedWindow(); break;
        case 3: form.ToggleMouseSpeed(); break;
        case 4: form.ToggleTextOverlay(); break;
        case 6: form.DoCommand(6); break;
        case 7: form.DoCommand(4); break;
        case 8: form.DoCommand(5); break;
        case 10: form.PrintPanelGetImage(); break;
        case 11: form.SaveMeasurement(); break;
        case 13: form.DoCommand(0); break;
        case 14: form.DoCommand(1); break;
        default:
            if (const ToolTable::Tool* tool = ToolTable::ByToolbar2Button(button)) ToolButton(form, tool->Command);
            break;
    }
    // DoText runs after the toggle, so the option buttons' tooltips name the new state.
    if (button >= 1 && button <= 4) form.DoText();
}

// A tool on the preset toolbar goes first. Otherwise buttons 2 to 6 run the preset command
// MenuDecisions gives, and any other number does nothing.
void Toolbar4_ButtonClick(MForm& form, int button) {
    if (const ToolTable::Tool* tool = ToolTable::ByPresetToolbarButton(button)) {
        form.DoCommand(tool->Command);
    } else if (button >= 2 && button <= 6) {
        form.DoCommand(MenuDecisions::CommandOfPresetToolbarButton(button));
    }
}

void Toolbar4_MouseUp(MForm& form, int button, int, double x, double y) {
    // Only a right release (code 2) over a window that has an image goes on.
    if (button != 2 || !MenuCommands::ActiveWindowHasImage()) return;
    QList<QRect> presetRects;
    // Geometry of preset buttons 2 to 6 in Toolbar4's coordinates. A missing button gives an empty
    // rectangle, so list positions stay tied to the button numbers.
    for (int b = 2; b <= 6; ++b) {
        QAction* action = Button(*form.Toolbar4, b);
        QWidget* widget = action ? form.Toolbar4->widgetForAction(action) : nullptr;
        presetRects.append(widget ? widget->geometry() : QRect());
    }
    const int hit = MenuDecisions::PresetPopupButton(presetRects, x, y);
    QMenu* presets = Menus::Menu(form, QStringLiteral("mnuPreset"));
    // A hit of 0 means the release lay over no preset button.
    if (hit == 0 || !presets) return;

    const QList<QAction*> entries = presets->actions();
    const int offered = MenuDecisions::PresetMenuEntryOfToolbarButton(hit);
    // For the popup every entry but the offered one is hidden. An offered index outside the list
    // leaves all of them hidden.
    for (int index = 0; index < entries.size(); ++index) entries[index]->setVisible(index == offered);
    MenuServices::Current().PopupMenu(*presets, form.Toolbar4->mapToGlobal(QPointF(x, y)).toPoint());
    // Every entry is made visible again once PopupMenu returns.
    for (QAction* entry : entries) entry->setVisible(true);
}

// A missing button, or a picture that image list 2 does not have, leaves the icon as it was.
void SetToolbar2Picture(MForm& form, int button, int picture) {
    QAction* action = Button(*form.Toolbar2, button);
    const QIcon icon = ImageListPicture(2, picture);
    if (action && !icon.isNull()) action->setIcon(icon);
}

}  // namespace Toolbars

// Forwards to the free function of the same name.
void MForm::SetToolbar2Picture(int button, int picture) { Toolbars::SetToolbar2Picture(*this, button, picture); }
