#include "screen_text.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "copied_text.h"
#include "cp1252.h"
#include "shown_rows.h"
#include "window_colours.h"

namespace korvadel {

namespace {
constexpr char kFontFamily[] = "DejaVu Sans Mono";
constexpr char kStyleClass[] = "korvadel-screen";

std::string CssColour(const Rgb& colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return text;
}

std::string Utf8(const std::u32string& text) {
  std::string utf8;
  for (const char32_t character : text) AppendUtf8(utf8, character);
  return utf8;
}

GtkTextIter LineStart(GtkTextBuffer* buffer, int row) {
  GtkTextIter iter;
  gtk_text_buffer_get_iter_at_line(buffer, &iter, row);
  return iter;
}
}  // namespace

ScreenText::ScreenText(int margin)
    : margin_(margin),
      view_(GTK_TEXT_VIEW(gtk_text_view_new())),
      buffer_(gtk_text_view_get_buffer(view_)),
      style_(gtk_css_provider_new()),
      voice_(GTK_WIDGET(view_)) {
  g_object_ref_sink(view_);
  gtk_accessible_update_property(GTK_ACCESSIBLE(view_), GTK_ACCESSIBLE_PROPERTY_LABEL, "Console",
                                 -1);
  gtk_text_view_set_editable(view_, FALSE);
  gtk_text_view_set_monospace(view_, TRUE);
  gtk_text_view_set_wrap_mode(view_, GTK_WRAP_NONE);
  gtk_text_view_set_cursor_visible(view_, FALSE);
  gtk_text_view_set_left_margin(view_, margin);
  gtk_text_view_set_right_margin(view_, margin);
  gtk_text_view_set_top_margin(view_, margin);
  gtk_text_view_set_bottom_margin(view_, margin);
  gtk_widget_add_css_class(GTK_WIDGET(view_), kStyleClass);
  gtk_style_context_add_provider_for_display(gtk_widget_get_display(GTK_WIDGET(view_)),
                                             GTK_STYLE_PROVIDER(style_),
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The 25 lines, blank.
  gtk_text_buffer_set_text(buffer_, std::string(ScreenBuffer::kRows - 1, '\n').c_str(), -1);
}

ScreenText::~ScreenText() {
  // The display is asked of the view, so this comes before the view's reference is dropped.
  gtk_style_context_remove_provider_for_display(gtk_widget_get_display(GTK_WIDGET(view_)),
                                                GTK_STYLE_PROVIDER(style_));
  g_object_unref(style_);
  g_object_unref(view_);
}

void ScreenText::SetFontSize(int pixels) {
  const std::string selector = std::string("textview.") + kStyleClass;
  const std::string css =
      selector + ", " + selector + " text { font-family: \"" + kFontFamily +
      "\"; font-size: " + std::to_string(pixels) +
      "px; background-color: " + CssColour(window_colours::kBackground) +
      "; color: " + CssColour(window_colours::kText) +
      "; caret-color: " + CssColour(window_colours::kCursor) + "; }\n" + selector +
      " text selection { background-color: " + CssColour(window_colours::kSelection) +
      "; color: " + CssColour(window_colours::kText) + "; }\n";
  // Loading replaces the provider's earlier rules, so a change of size leaves none of the old ones
  // behind.
  gtk_css_provider_load_from_data(style_, css.c_str(), static_cast<gssize>(css.size()));

  // The cells as the view lays the font out: a whole row's advance, and a line's height in whole
  // pixels, rounded as the view places its lines.
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kFontFamily);
  pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
  PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(view_), nullptr);
  // The font is set outright, so the measure does not depend on the view having taken up the new
  // style.
  pango_layout_set_font_description(layout, font);
  // Measuring a whole row and dividing keeps the fraction of a pixel in the advance.
  const std::string row(ScreenBuffer::kColumns, 'M');
  pango_layout_set_text(layout, row.c_str(), static_cast<int>(row.size()));
  int width = 0;
  int height = 0;
  pango_layout_get_size(layout, &width, &height);
  g_object_unref(layout);
  pango_font_description_free(font);
  cell_ = {static_cast<double>(width) / PANGO_SCALE / ScreenBuffer::kColumns,
           std::round(static_cast<double>(height) / PANGO_SCALE)};
  // As large as the whole screen whatever its rows hold, so that the window fits it.
  gtk_widget_set_size_request(GTK_WIDGET(view_), Width(), Height());
}

int ScreenText::Width() const {
  // Rounded up once for the row: rounding up cell by cell could add nearly a pixel a column.
  return static_cast<int>(std::ceil(cell_.width * ScreenBuffer::kColumns)) + 2 * margin_;
}

int ScreenText::Height() const {
  return static_cast<int>(std::ceil(cell_.height * ScreenBuffer::kRows)) + 2 * margin_;
}

void ScreenText::Show(const ScreenView& view) {
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    Rewrite(row, ShownRow(view.screen, row));
  }
  const std::u32string news = news_.Since(view.screen, view.lineInputStart);
  if (!news.empty()) unsaid_ += (unsaid_.empty() ? U"" : U"\n") + news;
  cursorRow_ = view.screen.CursorRow();
  cursorColumn_ = view.screen.CursorColumn();
  const bool waiting = view.phase == DialoguePhase::kWaitingForKey;
  gtk_text_view_set_cursor_visible(view_, waiting);
  // A selection the user is making or has made stays; the caret comes back without it. Not before
  // the window shows: the view would lay the caret's line out in the font it has before it takes
  // its style, a whole font match for a font the screen never shows.
  if (gtk_widget_get_mapped(GTK_WIDGET(view_))) ReturnCaret();
  // Said once the dialogue waits, in one go: a reader would cut one saying short by the next.
  writing_ = view.phase == DialoguePhase::kRunning;
  if (writing_) return;
  if (focusWanted_ && !focused_) {
    TakeFocus();
  } else {
    SayWritten();
  }
}

void ScreenText::FocusAndSpeak() {
  focusWanted_ = true;
  if (!writing_) TakeFocus();
}

// Not while the program still writes its first screen: a reader reads the focused view's
// description when it presents the focus, which may be well after the focus came, and a
// description set in between would then be said twice, once with the focus and once as it
// changed. Set before the focus, it is said with the focus alone.
void ScreenText::TakeFocus() {
  focused_ = true;
  if (voice_.HeardWithFocus()) SayWritten();
  gtk_widget_set_focusable(GTK_WIDGET(view_), TRUE);
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  if (!voice_.HeardWithFocus()) SayWritten();
}

void ScreenText::SayWritten() {
  if (!focused_ || unsaid_.empty()) return;
  voice_.Say(Utf8(unsaid_));
  unsaid_.clear();
}

void ScreenText::Rewrite(int row, const std::u32string& text) {
  const auto edit = EditBetween(rows_[row], text);
  if (!edit) return;
  GtkTextIter from = LineStart(buffer_, row);
  gtk_text_iter_forward_chars(&from, static_cast<int>(edit->from));
  if (edit->removed > 0) {
    GtkTextIter end = from;
    gtk_text_iter_forward_chars(&end, static_cast<int>(edit->removed));
    gtk_text_buffer_delete(buffer_, &from, &end);
  }
  const std::string inserted = Utf8(edit->replacement);
  if (!inserted.empty()) {
    gtk_text_buffer_insert(buffer_, &from, inserted.c_str(), static_cast<int>(inserted.size()));
  }
  rows_[row] = text;
}

void ScreenText::PlaceCaret() {
  GtkTextIter caret = LineStart(buffer_, cursorRow_);
  gtk_text_iter_forward_chars(&caret, cursorColumn_);
  GtkTextIter now;
  gtk_text_buffer_get_iter_at_mark(buffer_, &now, gtk_text_buffer_get_insert(buffer_));
  // Placing the cursor also collapses a selection, so callers first check that there is none; a
  // caret already in place is not set again.
  if (!gtk_text_iter_equal(&caret, &now)) gtk_text_buffer_place_cursor(buffer_, &caret);
}

void ScreenText::ReturnCaret() {
  if (!gtk_text_buffer_get_has_selection(buffer_)) PlaceCaret();
}

std::string ScreenText::SelectionText() const {
  GtkTextIter start;
  GtkTextIter end;
  if (!gtk_text_buffer_get_selection_bounds(buffer_, &start, &end)) return "";
  char* text = gtk_text_buffer_get_text(buffer_, &start, &end, FALSE);
  std::string copied = CopiedText(text);
  g_free(text);
  return copied;
}

}  // namespace korvadel
