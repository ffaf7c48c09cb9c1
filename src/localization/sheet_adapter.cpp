#include "localization/sheet_adapter.h"

#include <set>
#include <vector>

#include "engine/base/log.h"
#include "engine/object/assets.h"

namespace inkfront {

namespace {

constexpr std::string_view kQuote = "[_quote_]", kComma = "[_comma_]", kNewline = "[_newline_]";

struct Record {
  int line = 0;                    // where the record starts, from 1
  std::vector<std::string> cells;  // raw: quoted characters still as tokens, not trimmed
};

// Builds the result in one pass: replacing in place shifts the rest of the text at every match,
// which made a large CRLF sheet quadratic.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  std::size_t done = 0;
  for (; at != std::string::npos; at = text.find(from, done)) {
    out.append(text, done, at - done);
    out.append(to);
    done = at + from.size();
  }
  out.append(text, done, std::string::npos);
  text = std::move(out);
}

std::string Normalise(std::string_view raw) {
  if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
  std::string text(raw);
  ReplaceAll(text, "\r\n", "\n");
  return text;
}

// Splits the text into records. Inside quotes, commas and line feeds become tokens so that the
// cell keeps them through trimming; two double quotes become the quote token anywhere. A quote
// that never closes would swallow the rest of the sheet: it is reported and read as a plain
// character instead, and its record is read again.
std::vector<Record> SplitRecords(const std::string& text, std::string_view fileName) {
  std::vector<Record> records;
  std::set<std::size_t> plainQuotes;
  std::size_t pos = 0;
  int line = 1;
  while (pos < text.size()) {
    Record record{line, {std::string()}};
    bool quoted = false;
    std::size_t openedAt = 0;
    int openedLine = 0, recordLine = line;
    std::size_t i = pos;
    bool restart = false;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      std::string& cell = record.cells.back();
      if (c == '"' && !plainQuotes.contains(i)) {
        if (i + 1 < text.size() && text[i + 1] == '"' && !plainQuotes.contains(i + 1)) {
          cell += kQuote;
          ++i;
        } else if (quoted) {
          quoted = false;
        } else {
          quoted = true;
          openedAt = i;
          openedLine = line;
        }
      } else if (c == '\n') {
        ++line;
        if (!quoted) break;
        cell += kNewline;
      } else if (c == ',' && !quoted) {
        record.cells.emplace_back();
      } else if (c == ',') {
        cell += kComma;
      } else {
        cell.push_back(c);
      }
    }
    if (quoted) {
      ink::Log::Error(std::string(fileName) + ":" + std::to_string(openedLine) +
                      ": a quote opened here is never closed; it is read as a plain character");
      plainQuotes.insert(openedAt);
      line = recordLine;
      restart = true;
    }
    if (restart) continue;
    pos = i + 1;
    records.push_back(std::move(record));
  }
  return records;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// East Asian punctuation gets room to break after it (before an opening parenthesis).
void SpacePunctuation(std::string& cell) {
  ReplaceAll(cell, "。", "。 ");
  ReplaceAll(cell, "、", "、 ");
  ReplaceAll(cell, "：", "： ");
  ReplaceAll(cell, "！", "！ ");
  ReplaceAll(cell, "（", " （");
  ReplaceAll(cell, "）", "） ");
}

// The cell's final text: spaced, trimmed, then the tokens turned back into their characters (so a
// line break written inside quotes survives at the ends of the cell).
std::string Finish(std::string cell) {
  SpacePunctuation(cell);
  cell = Trim(cell);
  ReplaceAll(cell, kQuote, "\"");
  ReplaceAll(cell, kComma, ",");
  ReplaceAll(cell, kNewline, "\n");
  return cell;
}

bool IsBlank(const Record& r) { return r.cells.size() == 1 && Trim(r.cells[0]).empty(); }

std::string Place(std::string_view fileName, int line) { return std::string(fileName) + ":" + std::to_string(line) + ": "; }

}  // namespace

std::optional<LanguageTable> SheetAdapter::Read(std::string_view sheetName, std::string_view path) {
  const std::string relative = std::string(path) + "/" + std::string(sheetName);
  const std::string fileName = relative + ".csv";
  try {
    ink::Assets::PathOf(relative, ".csv", "localization");  // a name that may not be used says why
    if (!ink::Assets::Exists(relative, ".csv")) {
      ink::Log::Error("localization: no translation sheet " + fileName + " in " + ink::Assets::Root().string());
      return std::nullopt;
    }
    return ReadFrom(ink::Assets::Text(relative, ".csv"), fileName);
  } catch (const std::exception& e) {
    ink::Log::Error(std::string("localization: ") + e.what());
    return std::nullopt;
  }
}

LanguageTable SheetAdapter::ReadFrom(std::string_view localizationString, std::string_view fileName) {
  LanguageTable table;
  const std::vector<Record> records = SplitRecords(Normalise(localizationString), fileName);
  std::size_t first = 0;
  while (first < records.size() && IsBlank(records[first])) ++first;
  if (first == records.size()) return table;

  // Header: the language of each column; empty for columns that are not read.
  const Record& header = records[first];
  std::vector<std::string> columns(header.cells.size());
  for (std::size_t i = 1; i < header.cells.size(); ++i) {
    std::string id = Finish(header.cells[i]);
    if (id.empty()) continue;
    if (table.contains(id)) {
      ink::Log::Error(Place(fileName, header.line) + "language '" + id + "' is named again in column " +
                      std::to_string(i + 1) + "; its first column is used");
      continue;
    }
    table[id];
    columns[i] = std::move(id);
  }

  std::map<std::string, int, std::less<>> keyLines;
  for (std::size_t r = first + 1; r < records.size(); ++r) {
    const Record& record = records[r];
    const std::string key = Finish(record.cells[0]);
    if (key.empty()) continue;
    if (auto seen = keyLines.find(key); seen != keyLines.end()) {
      ink::Log::Error(Place(fileName, record.line) + "key '" + key + "' repeats the key of line " +
                      std::to_string(seen->second) + "; the first one is kept");
      continue;
    }
    keyLines.emplace(key, record.line);
    std::string missing;
    for (std::size_t i = 1; i < columns.size(); ++i) {
      if (columns[i].empty()) continue;
      if (i < record.cells.size()) {
        table[columns[i]][key] = Finish(record.cells[i]);
      } else {
        missing += (missing.empty() ? "" : ", ") + columns[i];
      }
    }
    if (record.cells.size() < header.cells.size())
      ink::Log::Error(Place(fileName, record.line) + "key '" + key + "' has only " + std::to_string(record.cells.size()) +
                      " of the header's " + std::to_string(header.cells.size()) + " cells" +
                      (missing.empty() ? std::string() : "; no text in " + missing));
  }
  return table;
}

}  // namespace inkfront
