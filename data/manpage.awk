# Turns the game's --help into its manual page (section 6), so the two cannot drift apart:
#   orbital-bloom --help | awk -v version=V -v date=YYYY-MM-DD -f manpage.awk
# The help's layout is the input format: a usage line, a paragraph of description, then sections
# under headings that end in ':' (the text in brackets after a heading is its first paragraph),
# each entry a term, two spaces or more and its text, continued on lines indented to the text.
function escape(text) {
  gsub(/\\/, "\\e", text)
  gsub(/-/, "\\-", text)
  return text
}
function flush() {
  if (term != "") {
    print ".TP"
    print (section == "OPTIONS" ? "\\fB" escape(term) "\\fR" : escape(term))
  }
  if (body != "") print escape(body)
  term = ""; body = ""
}
BEGIN {
  print ".\\\" Made from orbital-bloom --help at build time: change the help, not this file."
  print ".TH ORBITAL-BLOOM 6 \"" date "\" \"orbital-bloom " version "\" \"Games\""
  print ".SH NAME"
  print "orbital-bloom \\- fly over a planet and shoot down its invaders until it is green again"
  section = ""
}
NR == 1 && /^Usage: / {
  sub(/^Usage: orbital-bloom */, "")
  print ".SH SYNOPSIS"
  print "\\fBorbital\\-bloom\\fR " escape($0)
  print ".SH DESCRIPTION"
  next
}
/^$/ { flush(); if (section == "") print ".PP"; next }
/^[A-Z][^ ].*:$/ || /^[A-Z][a-z]+ (status)?.*\(.*\):$/ {
  flush()
  heading = $0
  note = ""
  if (match(heading, / \(.*\):$/)) {
    note = substr(heading, RSTART + 2, RLENGTH - 4)
    heading = substr(heading, 1, RSTART - 1)
  } else {
    sub(/:$/, "", heading)
  }
  section = toupper(heading)
  print ".SH \"" section "\""
  if (note != "") print toupper(substr(note, 1, 1)) escape(substr(note, 2)) "."
  next
}
section == "" { body = (body == "" ? $0 : body " " $0); next }
/^                  / { sub(/^ +/, ""); body = (body == "" ? $0 : body " " $0); next }
{
  flush()
  line = $0
  sub(/^ +/, "", line)
  if (match(line, /  +/)) {
    term = substr(line, 1, RSTART - 1)
    body = substr(line, RSTART + RLENGTH)
  } else {
    term = line
  }
}
END { flush() }
