#!/usr/bin/env python3
"""Validates the example documents of Debian's DTD packages (docbook-xml,
w3c-sgml-lib, docbook-simple, docbook-website, docbook-mathml, docbook-ebnf)
with xmlparser and with xmllint, and fails when the two disagree on whether
a document is valid.

The documents and the DTD file each one names are listed in
dtd-packages/documents.txt. Each variant reads them in its own way:

  direct   copies of the documents whose document type names the installed
           DTD file directly (its literals rewritten); no catalog is used.
  catalog  the documents as they are written: their public identifiers and
           http URLs are resolved through the system's catalog,
           /etc/xml/catalog (xml-core) alone; nothing is fetched.

Exits 77 (skipped, saying why) when xmllint or the packages are absent.
"""
import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
HERE = os.path.dirname(os.path.abspath(__file__))
LIST = os.path.join(HERE, "dtd-packages", "documents.txt")

# The external identifier of a document type declaration.
DOCTYPE = re.compile(
    rb'(<!DOCTYPE\s+[^\s\[>]+)\s+(?:PUBLIC\s+("[^"]*"|\'[^\']*\')(?:\s+("[^"]*"|\'[^\']*\'))?'
    rb'|SYSTEM\s+("[^"]*"|\'[^\']*\'))')


# The DTD column of a document that only the catalog variant reads.
CATALOG_ONLY = "catalog"


def read_list():
    """The (document, DTD file, None or CATALOG_ONLY) pairs of the list;
    relative documents are our own, beside the list."""
    entries = []
    with open(LIST, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            document, dtd = line.split()
            if not os.path.isabs(document):
                document = os.path.join(HERE, "dtd-packages", document)
            entries.append((document, None if dtd == "-" else dtd))
    return entries


def read_document(path):
    if path.endswith(".gz"):
        with gzip.open(path) as data:
            return data.read()
    with open(path, "rb") as data:
        return data.read()


def copy_tree_of(document, scratch, copied):
    """Copies the directory that holds the document (once per directory), so
    that the files it refers to stand beside the copy as they do beside the
    original; returns the copy's path (without a .gz)."""
    source = os.path.dirname(document)
    target = os.path.join(scratch, source.lstrip("/"))
    if source not in copied:
        shutil.copytree(source, target, dirs_exist_ok=True)
        copied.add(source)
    name = os.path.basename(document)
    return os.path.join(target, name[:-3] if name.endswith(".gz") else name)


def direct_copy(document, dtd, scratch, copied):
    """A copy of the document whose document type names the DTD file."""
    copy = copy_tree_of(document, scratch, copied)
    text = read_document(document)
    if dtd is not None:
        text, count = DOCTYPE.subn(lambda m: m.group(1) + b' SYSTEM "' + dtd.encode() + b'"', text, count=1)
        if count != 1:
            raise SystemExit("%s: no document type declaration to rewrite" % document)
    with open(copy, "wb") as out:
        out.write(text)
    return copy


def as_written(document, dtd, scratch, copied):
    """A copy of the document as it stands (unpacked when it is packed)."""
    copy = copy_tree_of(document, scratch, copied)
    with open(copy, "wb") as out:
        out.write(read_document(document))
    return copy


class Variant:
    """How one variant reads the documents: the copy it makes of each, the
    options it gives xmlparser, and the xmllint command and environment."""

    def __init__(self, copy, xmlparser_options, xmllint, environment):
        self.copy = copy
        self.xmlparser_options = xmlparser_options
        self.xmllint = xmllint
        self.environment = environment


# The direct copies are read as they stand, without fetching anything and
# without a catalog (xmllint's --nocatalogs leaves the system's catalog on;
# an empty XML_CATALOG_FILES turns it off). The documents as written are
# read with the system's catalog alone, named by XML_CATALOG_FILES for both
# programs.
SYSTEM_CATALOG = "/etc/xml/catalog"
VARIANTS = {
    "direct": Variant(direct_copy, ["--no-catalogs"], ["xmllint", "--valid", "--noout", "--nonet", "--nocatalogs"],
                      {"XML_CATALOG_FILES": ""}),
    "catalog": Variant(as_written, [], ["xmllint", "--valid", "--noout", "--nonet"],
                       {"XML_CATALOG_FILES": SYSTEM_CATALOG}),
}


# Documents on which the two are known to disagree, with the reason: they
# are reported, and fail the test only when they agree again (then take
# them out of this list).
KNOWN_DISAGREEMENTS = {
    ("catalog", "/usr/share/doc/docbook-simple/examples/test-custom-1.1.xml"):
        "xmllint (libxml2 2.9.14) finds a conditional section of DocBook 4.3's dbpoolx.mod not closed once "
        "Simplified DocBook 1.1's customization (sdbpool.mod) is read inside it; every conditional section of "
        "those files is closed in the file that opens it, and expat reads the whole DTD without an error",
}


def accepts(command, path, environment=None):
    run = subprocess.run(command + [path], cwd=os.path.dirname(path), stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, timeout=300, env=dict(os.environ, **(environment or {})))
    return run.returncode == 0, run.stdout.decode("utf-8", "replace")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True, help="the xmlparser program")
    parser.add_argument("--variant", choices=sorted(VARIANTS), default="direct")
    parser.add_argument("--report", action="store_true", help="list every document, agreeing or not")
    args = parser.parse_args()

    if shutil.which("xmllint") is None:
        print("SKIPPED: xmllint is not installed (Debian package libxml2-utils)")
        return SKIPPED
    entries = [entry for entry in read_list() if args.variant == "catalog" or entry[1] != CATALOG_ONLY]
    # Our own documents are always there: only the packages' files tell
    # whether the packages are installed.
    installed = [path for entry in entries for path in entry
                 if path not in (None, CATALOG_ONLY) and not path.startswith(HERE + os.sep)]
    missing = [path for path in installed if not os.path.exists(path)]
    if len(missing) == len(installed):
        print("SKIPPED: the DTD packages are not installed (docbook-xml, w3c-sgml-lib, docbook-simple, "
              "docbook-website, docbook-mathml, docbook-ebnf, xml-core)")
        return SKIPPED
    if missing:
        print("the DTD packages are installed only in part; missing:\n  " + "\n  ".join(missing))
        return 1
    if args.variant == "catalog" and not os.path.exists(SYSTEM_CATALOG):
        print("SKIPPED: there is no system catalog %s (Debian package xml-core)" % SYSTEM_CATALOG)
        return SKIPPED

    scratch = tempfile.mkdtemp(prefix="xmlparser-dtd-packages-")
    try:
        copied = set()
        disagreements = []
        known = 0
        for document, dtd in entries:
            variant = VARIANTS[args.variant]
            copy = variant.copy(document, dtd, scratch, copied)
            ours, our_output = accepts([args.tool, "validate"] + variant.xmlparser_options, copy,
                                       variant.environment)
            theirs, their_output = accepts(variant.xmllint, copy, variant.environment)
            reason = KNOWN_DISAGREEMENTS.get((args.variant, document))
            verdict = "ok" if ours == theirs else "known" if reason else "DIFFER"
            if reason and ours == theirs:
                verdict = "AGREES"
                disagreements.append(document)
            if args.report or verdict != "ok":
                print("%-6s xmlparser %-7s xmllint %-7s %s" % (verdict, "valid" if ours else "invalid",
                      "valid" if theirs else "invalid", document))
            if verdict == "AGREES":
                print("  listed as a known disagreement, but they agree now: take it out of the list")
            elif verdict == "known":
                known += 1
                print("  " + reason)
            elif ours != theirs:
                disagreements.append(document)
                print("  xmlparser: " + "\n  xmlparser: ".join(our_output.strip().splitlines()[:5]))
                print("  xmllint:   " + "\n  xmllint:   ".join(their_output.strip().splitlines()[:5]))
        agreed = len(entries) - len(disagreements) - known
        print("%s: xmlparser and xmllint agree on %d of %d documents (%d known disagreements)" %
              (args.variant, agreed, len(entries), known))
        return 0 if not disagreements else 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
