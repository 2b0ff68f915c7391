#!/usr/bin/env python3
"""Writes docs/records.md: every record and record interface of src/ with
its members, their kinds and the accessor names the member lists generate.

The member lists (`#define TUMLET_MEMBERS_<Name>(X) X(MODE, KIND, name, Name) …`)
and the TUMLET_INTERFACE / TUMLET_ROOT_INTERFACE / TUMLET_RECORD /
TUMLET_ROOT_RECORD lines are read from the headers; remote aliases from the
`registerClassAlias<…>("Alias")` calls.

Usage: records_reference.py [--check] [ROOT]
  ROOT     the repository (default: the one this tool lies in)
  --check  compare with docs/records.md instead of writing it; fails when
           the file is not current
"""
import os
import re
import sys

MEMBERS_DEF = re.compile(r"#define\s+TUMLET_MEMBERS_(\w+)\(X\)")
ENTRY = re.compile(r"X\(\s*(\w+)\s*,\s*((?:REF|LOCAL)\([^()]*\)|\w+)\s*,\s*(\w+)\s*,\s*(\w+)\s*\)")
NESTED = re.compile(r"TUMLET_MEMBERS_(\w+)\(X\)")
DECL = re.compile(r"\b(TUMLET_INTERFACE|TUMLET_ROOT_INTERFACE|TUMLET_RECORD|TUMLET_ROOT_RECORD)\(([^;]*?)\)\s*$")
ALIAS = re.compile(r"registerClassAlias<\s*([\w:]+)\s*>\(\s*\"([^\"]*)\"\s*\)")

# What each mode makes: (getter, setter, stored, sent on the wire)
MODES = {
    "FIELD": ("get", "set", True, True),
    "FIELD_GET": ("get", "set", True, True),
    "FIELD_XSET": ("get", "set (by hand)", True, True),
    "FIELD_NONNULL": ("get", "set", True, True),
    "PROP": ("get (by hand)", "set (by hand)", False, True),
    "GET": ("get (by hand)", None, False, False),
    "FIELD_SET": (None, "set", True, False),
}


def logical_lines(text):
    """Lines with backslash continuations joined, with their first line number."""
    out = []
    buf, start = "", None
    for number, line in enumerate(text.split("\n"), 1):
        if start is None:
            start = number
        if line.rstrip().endswith("\\"):
            buf += line.rstrip()[:-1] + " "
            continue
        out.append((start, buf + line))
        buf, start = "", None
    return out


def split_args(text):
    args, depth, cur = [], 0, ""
    for c in text:
        if c == "," and depth == 0:
            args.append(cur.strip())
            cur = ""
            continue
        depth += c == "("
        depth -= c == ")"
        cur += c
    args.append(cur.strip())
    return args


def short(name):
    return name.strip().split("::")[-1]


def scan(root):
    lists, decls, aliases = {}, [], {}
    src = os.path.join(root, "src")
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith((".hpp", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            text = open(path, encoding="utf-8", errors="replace").read()
            if "TUMLET_" not in text and "registerClassAlias" not in text:
                continue
            if rel.endswith("platform/reflect/RecordMacros.hpp"):
                continue  # the macros themselves and their examples
            for number, line in logical_lines(text):
                if line.lstrip().startswith("//"):
                    continue
                m = MEMBERS_DEF.search(line)
                if m:
                    body = line[m.end():]
                    items = []
                    for part in re.finditer(ENTRY.pattern + "|" + NESTED.pattern, body):
                        if part.group(1):
                            items.append(("entry", part.group(1), part.group(2), part.group(3), part.group(4)))
                        else:
                            items.append(("list", part.group(5)))
                    lists[m.group(1)] = items
                    continue
                d = DECL.search(line.strip())
                if d and "#define" not in line:
                    args = split_args(d.group(2))
                    kind = d.group(1)
                    if kind == "TUMLET_INTERFACE":
                        cls, base, iface, pkg, lst = args[0], args[1], None, args[2], args[3]
                    elif kind == "TUMLET_ROOT_INTERFACE":
                        cls, base, iface, pkg, lst = args[0], None, None, args[1], args[2]
                    elif kind == "TUMLET_RECORD":
                        cls, base, iface, pkg, lst = args[0], args[1], args[2], args[3], args[4]
                    else:
                        cls, base, iface, pkg, lst = args[0], None, args[1], args[2], args[3]
                    decls.append({
                        "interface": "INTERFACE" in kind, "name": short(cls),
                        "base": short(base) if base and "NoInterface" not in base else None,
                        "implements": short(iface) if iface and "NoInterface" not in iface else None, "package": pkg.strip('"'),
                        "list": lst.strip(), "file": rel,
                    })
            for m in ALIAS.finditer(text):
                aliases.setdefault(short(m.group(1)), []).append(m.group(2))
    return lists, decls, aliases


def expand(lists, name, seen=()):
    if name not in lists or name in seen:
        return []
    out = []
    for item in lists[name]:
        if item[0] == "entry":
            out.append(item[1:])
        else:
            out.extend(expand(lists, item[1], seen + (name,)))
    return out


def accessor_text(mode, Name, interface):
    getter, setter, _, _ = MODES.get(mode, ("get", "set", True, True))
    if interface and mode == "FIELD_GET":
        setter = None
    parts = []
    if getter:
        parts.append(f"`get{Name}()`" + (" by hand" if "hand" in getter else ""))
    if setter:
        parts.append(f"`set{Name}(v)`" + (" by hand" if "hand" in setter else ""))
    return ", ".join(parts)


def render(root):
    lists, decls, aliases = scan(root)
    out = [
        "# Records",
        "",
        "Written by `tools/records/records_reference.py` from the member lists",
        "(`TUMLET_MEMBERS_…`); do not edit by hand. The tests check that it is",
        "current: after changing a member list, run the tool again.",
        "",
        "Each member is `X(MODE, KIND, name, Name)` (see `platform/reflect/RecordMacros.hpp`);",
        "the accessors are `getName()` and `setName(v)`, \"by hand\" where the record",
        "writes them itself. \"wire\" marks the members a record sends and reads in",
        "AMF (getter and setter); the others stay local.",
        "",
    ]
    decls.sort(key=lambda d: (d["package"], not d["interface"], d["name"]))
    package = None
    for d in decls:
        if d["package"] != package:
            package = d["package"]
            out += [f"## {package}", ""]
        title = ("interface " if d["interface"] else "record ") + f"`{d['name']}`"
        out += [f"### {title}", ""]
        facts = [f"`{d['file']}`"]
        if d["base"]:
            facts.append(f"base `{d['base']}`")
        if d["implements"]:
            facts.append(f"implements `{d['implements']}`")
        if not d["interface"] and d["name"] in aliases:
            facts.append("remote alias " + ", ".join(f"\"{a}\"" for a in aliases[d["name"]]))
        out += ["; ".join(facts) + ".", ""]
        lst = d["list"]
        members = expand(lists, lst[len("TUMLET_MEMBERS_"):]) if lst.startswith("TUMLET_MEMBERS_") else []
        if not members:
            out += ["No members of its own.", ""]
            continue
        out += ["| member | kind | mode | accessors | wire |", "|---|---|---|---|---|"]
        for mode, kind, name, Name in members:
            wire = MODES.get(mode, (None, None, None, True))[3] and not kind.startswith("LOCAL")
            out.append(f"| `{name}` | {kind} | {mode} | {accessor_text(mode, Name, d['interface'])} | "
                       f"{'yes' if wire else 'no'} |")
        out.append("")
    return "\n".join(out).rstrip() + "\n"


def main(argv):
    args = [a for a in argv[1:] if a != "--check"]
    check = "--check" in argv[1:]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    root = os.path.normpath(root)
    text = render(root)
    target = os.path.join(root, "docs", "records.md")
    if check:
        current = open(target, encoding="utf-8").read() if os.path.exists(target) else ""
        if current != text:
            print("docs/records.md is not current: run tools/records/records_reference.py", file=sys.stderr)
            a, b = current.split("\n"), text.split("\n")
            for i in range(max(len(a), len(b))):
                x = a[i] if i < len(a) else "<end>"
                y = b[i] if i < len(b) else "<end>"
                if x != y:
                    print(f"docs/records.md:{i + 1}: is   {x}\n{' ' * (len(str(i + 1)) + 16)}want {y}",
                          file=sys.stderr)
                    break
            return 1
        print("docs/records.md is current")
        return 0
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
