#!/usr/bin/env python3
"""Generates the benchmark inputs into bench/data/ (or the directory given).

Every document is plain ASCII (character references carry the Latin-1
characters), deterministic for a given seed, and valid against its own DTD
where it has one, so that validation benchmarks measure checking, not error
reporting. A manifest.txt beside the inputs lists each input with the tasks
the benchmark runs on it.

    python3 bench/gen_inputs.py [--out DIR] [--seed N] [--sizes 1,4,16,64]
                                [--depth 5000] [--references 1000000]
"""

import argparse
import os
import random

MIB = 1024 * 1024

WORDS = ("alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo "
         "lima mike november oscar papa quebec romeo sierra tango uniform "
         "victor whiskey xray yankee zulu").split()
ESCAPES = ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#233;", "&#xE9;",
           "&#169;", "&#x41;", "&#38;")
CITIES = ("Springfield", "Riverside", "Fairview", "Franklin", "Greenville",
          "Bristol", "Clinton", "Salem")
KINDS = ("customer", "supplier", "partner")


def words(rng, count):
    return " ".join(rng.choice(WORDS) for _ in range(count))


def escaped_words(rng, count, escape_rate):
    """Words with an escape between some of them."""
    parts = []
    for _ in range(count):
        parts.append(rng.choice(WORDS))
        if rng.random() < escape_rate:
            parts.append(rng.choice(ESCAPES))
    return " ".join(parts)


# ---- record-shaped documents ----------------------------------------------

RECORD_DTD = """<!DOCTYPE records [
<!ELEMENT records (record*)>
<!ELEMENT record (name, email, address, note?, ref*)>
<!ATTLIST record
          id ID #REQUIRED
          kind (customer|supplier|partner) #REQUIRED
          status CDATA #IMPLIED
          since NMTOKEN #IMPLIED>
<!ELEMENT name (#PCDATA)>
<!ELEMENT email (#PCDATA)>
<!ELEMENT address (#PCDATA)>
<!ATTLIST address
          city CDATA #REQUIRED
          zip NMTOKEN #REQUIRED>
<!ELEMENT note (#PCDATA)>
<!ELEMENT ref EMPTY>
<!ATTLIST ref target IDREF #REQUIRED>
]>
"""


def record(rng, index, with_refs):
    name = "%s %s" % (rng.choice(WORDS).title(), rng.choice(WORDS).title())
    lines = [
        ' <record id="r%d" kind="%s" status="%s" since="%d">'
        % (index, rng.choice(KINDS), rng.choice(("active", "closed", "a &amp; b")),
           1990 + rng.randrange(35)),
        "  <name>%s %s</name>" % (name, rng.choice(("&amp; Sons", "Ltd", "&#169; Co"))),
        "  <email>%s.%d@example.com</email>" % (rng.choice(WORDS), index),
        '  <address city="%s" zip="%05d">%d %s Street &#xE0; %s</address>'
        % (rng.choice(CITIES), rng.randrange(100000), rng.randrange(1, 999),
           rng.choice(WORDS).title(), rng.choice(("north", "south &amp; east", "&lt;unknown&gt;"))),
    ]
    if rng.random() < 0.5:
        lines.append("  <note>%s</note>" % escaped_words(rng, rng.randrange(5, 25), 0.15))
    if with_refs and index > 0:
        for _ in range(rng.randrange(3)):
            lines.append('  <ref target="r%d"/>' % rng.randrange(index))
    lines.append(" </record>")
    return "\n".join(lines) + "\n"


def record_document(rng, size, with_dtd):
    head = '<?xml version="1.0"?>\n' + (RECORD_DTD if with_dtd else "") + "<records>\n"
    tail = "</records>\n"
    parts = [head]
    length = len(head) + len(tail)
    index = 0
    while length < size:
        text = record(rng, index, with_dtd)
        parts.append(text)
        length += len(text)
        index += 1
    parts.append(tail)
    return "".join(parts)


# The records in two namespaces: declarations on the root, a prefix on every
# element and on the address's attributes.
NS_RECORD_ROOT = '<r:records xmlns:r="urn:example:records" xmlns:a="urn:example:address">\n'
NS_RECORD_NAMES = [("<record ", "<r:record "), ("</record>", "</r:record>"), ("<name>", "<r:name>"),
                   ("</name>", "</r:name>"), ("<email>", "<r:email>"), ("</email>", "</r:email>"),
                   ('<address city="', '<a:address a:city="'), ('" zip="', '" a:zip="'),
                   ("</address>", "</a:address>"), ("<note>", "<r:note>"), ("</note>", "</r:note>")]


def ns_record_document(rng, size):
    head = '<?xml version="1.0"?>\n' + NS_RECORD_ROOT
    tail = "</r:records>\n"
    parts = [head]
    length = len(head) + len(tail)
    index = 0
    while length < size:
        text = record(rng, index, False)
        for plain, prefixed in NS_RECORD_NAMES:
            text = text.replace(plain, prefixed)
        parts.append(text)
        length += len(text)
        index += 1
    parts.append(tail)
    return "".join(parts)


# ---- attribute-heavy, text-heavy, nested -----------------------------------

def attribute_document(rng, size):
    parts = ['<?xml version="1.0"?>\n<items>\n']
    length = len(parts[0])
    index = 0
    while length < size:
        attributes = " ".join(
            'a%d="%s"' % (n, rng.choice((rng.choice(WORDS), str(rng.randrange(10**6)),
                                         "x &amp; y", "&lt;%s&gt;" % rng.choice(WORDS))))
            for n in range(rng.randrange(8, 20)))
        text = ' <item n="%d" %s/>\n' % (index, attributes)
        parts.append(text)
        length += len(text)
        index += 1
    parts.append("</items>\n")
    return "".join(parts)


def text_document(rng, size):
    parts = ['<?xml version="1.0"?>\n<book>\n']
    length = len(parts[0])
    while length < size:
        text = " <p>%s</p>\n" % escaped_words(rng, rng.randrange(50, 200), 0.6)
        parts.append(text)
        length += len(text)
    parts.append("</book>\n")
    return "".join(parts)


def nested_document(depth):
    opening = "".join('<n d="%d">' % level for level in range(depth))
    return '<?xml version="1.0"?>\n' + opening + "leaf" + "</n>" * depth + "\n"


# ---- ID-heavy documents and a large external DTD ----------------------------

ID_DTD = """<!DOCTYPE items [
<!ELEMENT items (item*)>
<!ELEMENT item EMPTY>
<!ATTLIST item
          id ID #REQUIRED
          ref IDREF #IMPLIED
          refs IDREFS #IMPLIED>
]>
"""


def id_document(rng, count):
    parts = ['<?xml version="1.0"?>\n', ID_DTD, "<items>\n"]
    for index in range(count):
        refs = ""
        if index > 0:
            refs = ' ref="i%d"' % rng.randrange(index)
            if index > 2 and rng.random() < 0.3:
                refs += ' refs="i%d i%d"' % (rng.randrange(index), rng.randrange(index))
        parts.append(' <item id="i%d"%s/>\n' % (index, refs))
    parts.append("</items>\n")
    return "".join(parts)


def declarations_dtd(rng, count):
    """count element declarations and as many attribute-list declarations;
    e0 is the root and every element may hold the next one."""
    parts = []
    for index in range(count):
        following = index + 1
        if following == count:
            model = "EMPTY"
        elif index % 3 == 0:
            model = "(e%d?)" % following
        elif index % 3 == 1:
            model = "(#PCDATA|e%d)*" % following
        else:
            model = "(e%d, e%d*)?" % (following, following)
        parts.append("<!ELEMENT e%d %s>\n" % (index, model))
        parts.append('<!ATTLIST e%d a%d CDATA #IMPLIED k (x|y|z) "%s" t NMTOKEN #IMPLIED>\n'
                     % (index, index, rng.choice("xyz")))
    return "".join(parts)


DECLARATIONS_DOC = ('<?xml version="1.0"?>\n<!DOCTYPE e0 SYSTEM "dtd-decls.dtd">\n'
                    '<e0 a0="v"><e1>text<e2/></e1></e0>\n')


# ---- many references to one entity ------------------------------------------

REFERENCES_DTD = '<?xml version="1.0"?>\n<!DOCTYPE r [\n<!ENTITY a "x">\n%s]>\n'


def references_document(count, place):
    """count references to the entity a: next to each other in one text, one
    attribute value or one entity value (referred to once), or each in an
    element of its own. The adjacent ones must cost what the separated ones
    cost per reference."""
    adjacent = "&a;" * count
    if place == "text":
        return REFERENCES_DTD % "" + "<r>" + adjacent + "</r>\n"
    if place == "attribute":
        return REFERENCES_DTD % "" + '<r v="' + adjacent + '"/>\n'
    if place == "entity":
        return REFERENCES_DTD % ('<!ENTITY all "' + adjacent + '">\n') + "<r>&all;</r>\n"
    return REFERENCES_DTD % "" + "<r>\n" + "<e>&a;</e>\n" * count + "</r>\n"


# ---- driver -----------------------------------------------------------------

def write(out, name, text):
    with open(os.path.join(out, name), "w", encoding="ascii", newline="\n") as handle:
        handle.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "data"))
    parser.add_argument("--seed", type=int, default=20240601)
    parser.add_argument("--sizes", default="1,4,16,64", help="record sizes in MiB")
    # Well inside the parser's nesting limit of 20,000 levels.
    parser.add_argument("--depth", type=int, default=5000, help="levels of the nested document")
    parser.add_argument("--references", type=int, default=1000000,
                        help="references in each refs-*.xml document")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    rng = random.Random(args.seed)
    manifest = []

    def emit(name, text, tasks):
        write(args.out, name, text)
        manifest.append("%s %s" % (name, tasks))
        print("%-24s %10d bytes  %s" % (name, len(text), tasks))

    sizes = [int(s) for s in args.sizes.split(",") if s]
    for mib in sizes:
        emit("record-%dMB.xml" % mib, record_document(rng, mib * MIB, False), "parse,write")
    emit("attributes.xml", attribute_document(rng, 4 * MIB), "parse")
    emit("text.xml", text_document(rng, 4 * MIB), "parse")
    emit("nested.xml", nested_document(args.depth), "parse")
    for mib in sizes:
        emit("dtd-record-%dMB.xml" % mib, record_document(rng, mib * MIB, True),
             "parse,validate,write")
    for count, label in ((1000, "1k"), (10000, "10k"), (100000, "100k")):
        emit("ids-%s.xml" % label, id_document(rng, count), "parse,validate")
    write(args.out, "dtd-decls.dtd", declarations_dtd(rng, 10000))
    emit("dtd-decls.xml", DECLARATIONS_DOC, "dtd dtd-decls.dtd")
    for place in ("text", "attribute", "entity", "separated"):
        emit("refs-%s.xml" % place, references_document(args.references, place), "parse")

    # Its own generator, so the inputs above stay as they were.
    ns_rng = random.Random(args.seed + 1)
    for mib in sizes:
        emit("ns-record-%dMB.xml" % mib, ns_record_document(ns_rng, mib * MIB), "parse,write")

    write(args.out, "manifest.txt", "\n".join(manifest) + "\n")


if __name__ == "__main__":
    main()
