/*
 * Checks how the console's pages are rendered: Lua between <% and %> runs with the given
 * parameters, and its output replaces the tag. An error replaces the whole page, and nested data
 * becomes HTML tables.
 */
#include "devconsole/http_util.h"
#include "support/engine_test.h"

namespace tollimo::HttpUtil {
namespace {

using ConsoleTemplateTest = EngineTest;

TEST_F(ConsoleTemplateTest, ReplacesEachRunByItsOutput) {
  // An unclosed tag leaves the whole page as it was, with no code run. <%= shows strings, so 2+3
  // needs tostring to appear as 5. print puts a tab between its arguments and no line end after
  // them, and a block may span several tags.
  const std::pair<const char*, const char*> cases[] = {
      {"plain <% unclosed", "plain <% unclosed"},
      {"<%= tostring(2+3) %>|<%= 2+3 %>|<%==params.name%>", "5||Mia"},
      {"<% print('a') print('b', 'c') %>", "ab\tc"},
      {"<% x = 1 %><%= tostring(x) %>", "1"},
      {"<% print('<' .. '% error() %' .. '>') %>", "<% error() %>"},
      {"(<% for i=1,3 do %>-<% print(i) %><% end %>)", "(123)"},
      {"<% repeat %><% print(1) until true %>", "1"},
      {"<% if x then elseif y then end %>never closes", "<% if x then elseif y then end %>never closes"},
      {"<%= format('%d %d', unicode('aé', 1, -1)) %> <%= tostring(os or io or load or string) %>", "97 233 nil"}};
  for (const auto& [page, rendered] : cases) EXPECT_EQ(RenderDynamicPage(page, {{"name", "Mia"}}).Text, rendered);
}

TEST_F(ConsoleTemplateTest, AnErrorBecomesThePageAsPlainText) {
  for (const char* page : {"<b><%%>", "<b><% =x %>", "<b><%= string.format('') %>", "<b><%= params.name %>"}) {
    const ConsoleAnswer answer = RenderDynamicPage(page, {});
    // The <b> before the failing tag is gone too: no half-rendered page is sent.
    EXPECT_THAT(answer.Text, testing::StartsWith("ScriptError: ")) << page;
    EXPECT_STREQ(answer.ContentType, ConsoleAnswer::PLAIN);
    ExpectErrors(1);
  }
}

TEST_F(ConsoleTemplateTest, TablesNestAndEscape) {
  EXPECT_THAT(FormatDictionaryToTable({{"<a>", true}, {"b", JsonArray::Of({"x&y", 1})}}),
              testing::EndsWith("<b>Value</b></td><tr><td>&lt;a&gt;</td><td>True</td></tr><tr><td>b</td><td><table>"
                                "<tr><td>x&amp;y</td></tr><tr><td>1</td></tr></table></td></tr></table>"));
  EXPECT_EQ(FormatDictionaryToTable({}), "</table>");
}

}  // namespace
}  // namespace tollimo::HttpUtil
