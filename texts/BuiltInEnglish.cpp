#include "texts/BuiltInEnglish.h"

#include <array>

namespace {

// Each text is kept exactly as the windows were designed with it, oddities
// included: "EnlargeImage" (x33) beside "Enlarge Image" (x62), "Clear all
// Windows" (x9) beside "Clear All Windows" (x68), "Save Measurements" (x11)
// beside "Save Measurement" (x70), "scroll whell" (x842). Packs translate
// each key on its own, so equal texts under different keys stay separate.
constexpr std::array<BuiltInText, 122> kTable = {{
    // Main window: toolbar tooltips, the study-list header, the tabs.
    {"x1", "Prev Image"},
    {"x2", "Next Image"},
    {"x3", "Prev Study"},
    {"x4", "Next Study"},
    {"x5", "Load Patient"},
    {"x6", "Study"},
    {"x7", "Reload"},
    {"x8", "Clear Window"},
    {"x9", "Clear all Windows"},
    {"x10", "Send Image to Print Form"},
    {"x11", "Save Measurements"},
    {"x12", "Undo Line"},
    {"x13", "Clear all Lines"},
    {"x14", "Line"},
    {"x15", "Circle"},
    {"x16", "Text"},
    {"x17", "Freehand"},
    {"x18", "Arrow"},
    {"x19", "Notes"},
    {"x20", "Set"},
    {"x21", "Print"},
    {"x22", "Load Patient"},
    {"x23", "Prev Study"},
    {"x24", "Next Study"},
    {"x25", "Prev Image"},
    {"x26", "Next Image"},
    // Main window: the hidden option-text store labTxt, index 12 down to 0.
    {"x27", "Language Pack"},
    {"x28", "Text on Images On"},
    {"x29", "Text on Images Off"},
    {"x30", "Mouse Speed Slow"},
    {"x31", "Mouse Speed Fast"},
    {"x32", "Reduce Image"},
    {"x33", "EnlargeImage"},
    {"x34", "Images Fixed"},
    {"x35", "Images Serial"},
    {"x36", "Workspace Black"},
    {"x37", "Workspace Light"},
    {"x38", "Workspace Position Left"},
    {"x39", "Workspace Position Right"},
    // Main window: menus ("&" marks the access key).
    {"x40", "&File"},
    {"x41", "Load Patient"},
    {"x42", "Save Image as BMP"},
    {"x43", "Print Setup"},
    {"x44", "E&xit"},
    {"x45", "&View"},
    {"x46", "Show Saved Measurements"},
    {"x47", "Soft Image"},
    {"x48", "Active Track Slice"},
    {"x49", "Workspace"},
    {"x50", "Workspace Light"},
    {"x51", "Workspace Position Left"},
    {"x52", "Language"},
    {"x53", "Show Tool Tips"},
    {"x54", "Brightness and Contrast Presets"},
    {"x55", "Save Brightness and Contrast to Preset 1"},
    {"x56", "Save Brightness and Contrast to Preset 2"},
    {"x57", "Save Brightness and Contrast to Preset 3"},
    {"x58", "Save Brightness and Contrast to Preset 4"},
    {"x59", "Save Brightness and Contrast to Preset 5"},
    {"x60", "Reset All Presets"},
    {"x61", "&Tools"},
    {"x62", "Enlarge Image"},
    {"x63", "Images Fixed/Serial"},
    {"x64", "Mouse Speed Slow/Fast"},
    {"x65", "Text on Images Off"},
    {"x66", "Reload Image"},
    {"x67", "Clear Window"},
    {"x68", "Clear All Windows"},
    {"x69", "Send Image to Print Form"},
    {"x70", "Save Measurement"},
    {"x71", "Undo Line"},
    {"x72", "Clear All Lines"},
    {"x73", "Line"},
    {"x74", "Circle"},
    {"x75", "Freehand"},
    {"x76", "F&avorites"},
    {"x77", "Add to Favorites"},
    {"x78", "Delete Favorites"},
    {"x79", "&Help"},
    {"x80", "Help"},
    {"x81", "Quick Guide"},
    {"x82", "Vantorel Online"},
    {"x84", "About"},
    // Print panel.
    {"x200", "1 x 1"},
    {"x201", "2 x 2"},
    {"x202", "3 x 3"},
    {"x203", "Print"},
    {"x204", "Clear"},
    {"x205", "Clear all"},
    {"x206", "Get image"},
    // Tools panel.
    {"x300", "Subtract 1-2"},
    {"x301", "Lock 1-2"},
    {"x302", "Lock 3-4"},
    {"x303", "Transparent"},
    {"x304", "Bold"},
    {"x305", "Italic"},
    {"x306", "Underline"},
    // Open-patient dialog.
    {"x500", "Show all studies"},
    {"x501", "Cancel"},
    {"x502", "OK"},
    // Favourites dialog.
    {"x600", "Delete All"},
    {"x601", "Cancel"},
    {"x602", "Delete"},
    {"x603", "Add"},
    {"x604", "Name:"},
    // Key-reference window.
    {"x700", "OK"},
    // Quick guide.
    {"x800", "Use right mouse button for measurement and drawing"},
    {"x801", "Load next patient images from menu or toolbar"},
    {"x802", "Close"},
    {"x803", "Next"},
    {"x804", "Prev"},
    {"x805", "Do not show this help again"},
    // Demonstration panels.
    {"x820", "Stop"},
    {"x821", "Stop"},
    {"x822", "Brightness"},
    {"x823", "Contrast"},
    {"x824", "Hold down left mouse button and move mouse pointer around selected image"},
    {"x840", "Stop"},
    {"x841", "Stop"},
    {"x842", "Use toolbar, keyboard or mouse scroll whell to go through images and studies"},
    {"x843", "Image"},
    {"x844", "Study"},
}};

}  // namespace

std::span<const BuiltInText> BuiltInEnglishTable() { return kTable; }

TextCollection BuiltInEnglishTexts() {
    TextCollection texts;
    for (const BuiltInText& row : kTable) texts.Add(QString::fromLatin1(row.Key), QString::fromLatin1(row.Text));
    return texts;
}
