#!/usr/bin/env python3
"""Keeps the README and the pages under docs/ true to the program.

  check-pages.py links    SOURCE
      every relative link and image of README.md and docs/*.md leads to a
      file of the repository, and every #anchor to a heading of its page
  check-pages.py length   SOURCE
      README.md is a front page: at most 250 lines
  check-pages.py options  SOURCE CONVERT
      every long option that CONVERT --help lists has a row in the option
      table of docs/command-line.md, and the table has no row for an option
      the program lacks
  check-pages.py examples SOURCE CONVERT [--without-outputs]
      runs the examples of every page and compares what they print

An example is a fenced block marked `console`. In it, a line that begins
with "$ " is a command (a line ending in a backslash goes on to the next);
the lines up to the next command are what it prints, standard error and
standard output as a terminal shows them: any interleaving of the two
streams is accepted, since which comes first is the terminal's business.
Line ends are compared without their carriage returns. The commands of a
page run one after the other in bash, in a scratch folder that holds
copies of the repository's examples/ and tests/data/, with CONVERT first
on the PATH as griva-convert and nothing on standard input; "$?" holds
the status of the command before. A command that fails must be followed
by one that shows "$?", so no page shows a failure as a success. With
--without-outputs (a build without pictures and GIS files) the blocks that
use --plot, --export or a GIS file are left out.

Prints what is wrong and exits 1, or prints nothing and exits 0.
"""
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

README_LINES = 250
OPTIONS_PAGE = "docs/command-line.md"
OUTPUTS_WORDS = re.compile(r"--plot|--export|\.(gpx|kml|geojson|shp|gpkg)\b", re.IGNORECASE)

problems = []


def fail(text):
    problems.append(text)


def pages(source):
    return [source / "README.md"] + sorted((source / "docs").glob("*.md"))


def closes(line, fence):
    """Whether the line ends the fenced block that fence opened."""
    text = line.strip()
    return text.startswith(fence) and not text.strip(fence[0])


def fenced_blocks(lines):
    """(info string, first line number, lines) of every fenced block."""
    blocks, fence, start, body, info = [], None, 0, [], ""
    for number, line in enumerate(lines, 1):
        opening = re.match(r"^ {0,3}(`{3,}|~{3,})\s*(\S*)", line)
        if fence is None and opening:
            fence, info, start, body = opening.group(1), opening.group(2), number, []
        elif fence is not None and closes(line, fence):
            blocks.append((info, start, body))
            fence = None
        elif fence is not None:
            body.append(line)
    return blocks


def outside_fences(lines):
    """Each line of the page, or None where it lies in a fenced block."""
    out, fence = [], None
    for line in lines:
        opening = re.match(r"^ {0,3}(`{3,}|~{3,})", line)
        if fence is None and opening:
            fence = opening.group(1)
            out.append(None)
        elif fence is not None:
            if closes(line, fence):
                fence = None
            out.append(None)
        else:
            out.append(line)
    return out


def prose(lines):
    """The page without its fenced blocks and inline code, line by line."""
    return [re.sub(r"(`+).*?\1", "", line) if line is not None else "" for line in outside_fences(lines)]


def slug(heading):
    """The anchor a heading gets, as GitHub makes it."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = text.replace("`", "").lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(page):
    found, seen = set(), {}
    for line in outside_fences(page.read_text(encoding="utf-8").splitlines()):
        if line is None:
            continue
        heading = re.match(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
        if heading:
            name = slug(heading.group(1))
            count = seen.get(name, 0)
            seen[name] = count + 1
            found.add(name if count == 0 else f"{name}-{count}")
        found.update(re.findall(r'<a\s+(?:id|name)="([^"]+)"', line))
    return found


def check_links(source):
    links_seen = 0
    for page in pages(source):
        text = page.read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(prose(text), 1):
            targets = re.findall(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)", line)
            targets += re.findall(r"^\s*\[[^\]]+\]:\s*<?(\S+?)>?(?:\s|$)", line)
            targets += re.findall(r"<img\s[^>]*src=\"([^\"]+)\"", line)
            for target in targets:
                links_seen += 1
                if re.match(r"^[A-Za-z][A-Za-z0-9+.-]*:", target):
                    continue  # a web address: not ours to keep
                path, _, anchor = target.partition("#")
                where = f"{page.relative_to(source)}:{number}"
                linked = (page.parent / path).resolve() if path else page
                if source.resolve() not in linked.parents and linked != source.resolve():
                    fail(f"{where}: {target} leads out of the repository")
                elif not linked.exists():
                    fail(f"{where}: {target}: no such file")
                elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
                    fail(f"{where}: {target}: {linked.name} has no heading with the anchor #{anchor}")
    if links_seen == 0:
        fail("the pages hold no link at all: is the link pattern still right?")


def check_length(source):
    count = len((source / "README.md").read_text(encoding="utf-8").splitlines())
    if count > README_LINES:
        fail(f"README.md has {count} lines; a front page has at most {README_LINES}: move the detail to docs/")


def check_options(source, convert):
    help_text = subprocess.run([convert, "--help"], capture_output=True, text=True, check=True).stdout
    listed = set(re.findall(r"^  (?:-[A-Za-z0-9], |    )(--[A-Za-z0-9-]+)", help_text, re.MULTILINE))
    if not listed:
        fail("--help lists no options")
    described = set()
    for line in table_rows(source / OPTIONS_PAGE):
        cells = line.split("|")
        if len(cells) > 2:
            described.update(re.findall(r"`(--[A-Za-z0-9-]+)", cells[1]))
    for option in sorted(listed - described):
        fail(f"{OPTIONS_PAGE} has no row for {option} in its option table")
    for option in sorted(described - listed):
        fail(f"{OPTIONS_PAGE} has a row for {option}, which griva-convert --help does not list")


def table_rows(page):
    """Table rows outside fenced blocks, inline code kept (options are in it)."""
    lines = outside_fences(page.read_text(encoding="utf-8").splitlines())
    return [line for line in lines if line is not None and line.startswith("|")]


def examples_of(start, block):
    """(line number, command, shown lines) of each command of one console block."""
    examples, lines = [], list(enumerate(block, start + 1))
    while lines:
        number, line = lines.pop(0)
        if not line.startswith("$ "):
            if examples:
                examples[-1][2].append(line)
                continue
            return None  # output before any command: not an example block
        command = line[2:]
        while command.endswith("\\") and lines:
            command = command[:-1] + "\n" + lines.pop(0)[1]
        examples.append((number, command, []))
    for _, _, shown in examples:
        while shown and not shown[-1].strip():
            shown.pop()
    return examples


def interleaves(shown, out, err):
    """Whether the lines shown are the two streams' lines, each in order."""
    states = {(0, 0)}
    for line in shown:
        states = {(i + 1, j) for i, j in states if i < len(out) and out[i] == line} | \
                 {(i, j + 1) for i, j in states if j < len(err) and err[j] == line}
        if not states:
            return False
    return (len(out), len(err)) in states


def printed(data):
    lines = data.decode("utf-8", "replace").replace("\r\n", "\n").split("\n")
    while lines and not lines[-1].strip():
        lines.pop()
    return lines


def scratch_folder(source, convert, root):
    for folder in ("examples", "tests/data"):
        shutil.copytree(source / folder, root / folder)
    tools = root.parent / "bin"
    tools.mkdir()
    (tools / "griva-convert").symlink_to(Path(convert).resolve())
    return tools


def check_examples(source, convert, with_outputs):
    blocks_run = 0
    for page in pages(source):
        name = page.relative_to(source)
        blocks = [(start, examples_of(start, body)) for info, start, body in
                  fenced_blocks(page.read_text(encoding="utf-8").splitlines()) if info == "console"]
        if not blocks:
            continue
        with tempfile.TemporaryDirectory(prefix="griva-pages-") as temporary:
            root = Path(temporary) / "work"
            tools = scratch_folder(source, convert, root)
            environment = {"PATH": f"{tools}:/usr/bin:/bin", "HOME": temporary, "LC_ALL": "C.UTF-8"}
            status = 0
            for start, examples in blocks:
                if examples is None:
                    fail(f"{name}:{start}: a console block must begin with a \"$ \" command")
                    continue
                if not with_outputs and any(OUTPUTS_WORDS.search(command) for _, command, _ in examples):
                    continue
                blocks_run += 1
                unshown = None  # the failed command whose status is still to be shown
                for number, command, shown in examples:
                    if unshown and "$?" not in command:
                        fail_unshown(name, *unshown)
                    unshown = None
                    status, out, err = run(command, status, root, environment)
                    if not interleaves(shown, out, err):
                        fail(f"{name}:{number}: `{command}` prints other lines than the page shows.\n"
                             "  the page shows:\n" + indented(shown) +
                             "  standard error:\n" + indented(err) +
                             "  standard output:\n" + indented(out))
                    if status != 0 and "$?" not in command:
                        unshown = (number, command, status)
                if unshown:
                    fail_unshown(name, *unshown)
    if blocks_run == 0:
        fail("no console example was run: are the examples still marked ```console?")


def run(command, status_before, folder, environment):
    """The command's status and the lines of its two streams."""
    try:
        result = subprocess.run(["bash", "-c", f"(exit {status_before}); {command}"], cwd=folder,
                                env=environment, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        return 124, [], ["(did not end within a minute)"]
    return result.returncode, printed(result.stdout), printed(result.stderr)


def fail_unshown(page, number, command, status):
    fail(f"{page}:{number}: `{command}` exits with status {status}; show it (echo $?) or mend the example")


def indented(lines):
    return "".join(f"    {line}\n" for line in lines)


def main(arguments):
    check, source = arguments[0], Path(arguments[1]).resolve()
    if check == "links":
        check_links(source)
    elif check == "length":
        check_length(source)
    elif check == "options":
        check_options(source, arguments[2])
    elif check == "examples":
        check_examples(source, arguments[2], "--without-outputs" not in arguments[3:])
    else:
        fail(f"no such check: {check}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
