#!/usr/bin/env python3
"""Runs the xmlparser tool on hostile inputs and prints a table of what each
cost: wall time, peak memory (maximum resident set), exit status and the
first line the tool reported.

    python3 fuzz/hostile_inputs.py [path/to/xmlparser]

The inputs are made in a temporary directory, which is removed afterwards.
Each run is stopped after TIMEOUT seconds; every one should end within
seconds and a few hundred MB."""

import ast
import os
import shutil
import sys
import tempfile
import time

TIMEOUT = 60


def laughs(kind):
    """Ten levels of ten references each: 10^10 bytes if nothing stopped it."""
    sign = "%" if kind == "pe" else "&"
    pe = "% " if kind == "pe" else ""
    decls = ["<!ENTITY %sl0 \"laugh\">" % pe]
    for level in range(1, 11):
        ref = ("%sl%d;" % (sign, level - 1)) * 10
        decls.append("<!ENTITY %sl%d \"%s\">" % (pe, level, ref))
    subset = "".join(decls)
    if kind == "text":
        return "<!DOCTYPE r [%s]><r>&l10;</r>" % subset
    if kind == "attribute":
        return "<!DOCTYPE r [%s]><r a=\"&l10;\"/>" % subset
    return "<!DOCTYPE r [%s<!ENTITY e \"%%l10;\">]><r>&e;</r>" % subset


def nested(depth):
    return "<a>" * depth + "</a>" * depth


def many_attributes(count):
    return "<r " + " ".join('a%d="v"' % i for i in range(count)) + "/>"


def shared_ids(count):
    elements = "<e id='x'/>" * count
    return ("<!DOCTYPE r [<!ELEMENT r (e*)><!ELEMENT e EMPTY><!ATTLIST e id ID #REQUIRED>]>"
            "<r>%s</r>" % elements)


def external(target):
    return "<!DOCTYPE r [<!ENTITY e SYSTEM \"%s\">]><r>&e;</r>" % target


def cases(scratch):
    fifo = os.path.join(scratch, "fifo")
    os.mkfifo(fifo)
    big = os.path.join(scratch, "big.ent")
    with open(big, "wb") as out:
        out.write(b"x" * (100 << 20))
    return [
        ("billion laughs in text", "check", lambda: laughs("text")),
        ("billion laughs in an attribute", "check", lambda: laughs("attribute")),
        ("billion laughs in parameter entities", "check", lambda: laughs("pe")),
        ("entity cycle", "check",
         lambda: "<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><r>&a;</r>"),
        ("parameter-entity cycle", "check",
         lambda: "<!DOCTYPE r [<!ENTITY % a \"%b;\"><!ENTITY % b \"%a;\">%a;]><r/>"),
        ("nesting 10^4", "check", lambda: nested(10**4)),
        ("nesting 10^6", "check", lambda: nested(10**6)),
        ("10^6 attributes", "check", lambda: many_attributes(10**6)),
        ("100 MB text node", "check", lambda: "<r>" + "x" * (100 << 20) + "</r>"),
        ("100,000 shared ID values", "validate", lambda: shared_ids(100000)),
        ("external entity /dev/zero", "validate", lambda: external("/dev/zero")),
        ("external entity FIFO", "validate", lambda: external(fifo)),
        ("external entity directory", "validate", lambda: external(scratch)),
        ("external entity 100 MB file", "validate", lambda: external(big)),
        # Not a document's text but a file name: the tool is given the FIFO.
        ("main file a FIFO", "check", fifo),
    ]


def run(tool, command, path, scratch):
    """Runs the tool once; returns seconds, peak MB, exit status, message."""
    err_path = os.path.join(scratch, "stderr.txt")
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        with open(os.devnull, "wb") as devnull, open(err_path, "wb") as err:
            os.dup2(devnull.fileno(), 1)
            os.dup2(err.fileno(), 2)
        os.execv(tool, [tool, command, path])
    killed = False
    while True:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done:
            break
        if time.monotonic() - start > TIMEOUT and not killed:
            os.kill(pid, 9)
            killed = True
        time.sleep(0.005)
    seconds = time.monotonic() - start
    with open(err_path, "rb") as err:
        lines = err.read().decode("latin-1").splitlines()
    message = "(killed after %d s)" % TIMEOUT if killed else (lines[0] if lines else "")
    if len(lines) > 1:
        message += " (+%d more lines)" % (len(lines) - 1)
    return seconds, usage.ru_maxrss / 1024.0, os.waitstatus_to_exitcode(status), message


class Launcher:
    """A child forked while this script is still small runs the tool: a
    process started from here would count this script's memory (the inputs
    it made) in its peak until it replaced itself with the tool."""

    def __init__(self, tool, scratch):
        to_child, self.requests = os.pipe()
        self.results, from_child = os.pipe()
        self.pid = os.fork()
        if self.pid == 0:
            os.close(self.requests)
            os.close(self.results)
            with os.fdopen(to_child) as requests, os.fdopen(from_child, "w") as results:
                for line in requests:
                    command, path = line.rstrip("\n").split("\t")
                    results.write(repr(run(tool, command, path, scratch)) + "\n")
                    results.flush()
            os._exit(0)
        os.close(to_child)
        os.close(from_child)
        self.to_child = os.fdopen(self.requests, "w")
        self.from_child = os.fdopen(self.results)

    def run(self, command, path):
        self.to_child.write("%s\t%s\n" % (command, path))
        self.to_child.flush()
        return ast.literal_eval(self.from_child.readline())

    def close(self):
        self.to_child.close()
        os.waitpid(self.pid, 0)


def main():
    tool = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/tools/xmlparser")
    scratch = tempfile.mkdtemp(prefix="hostile-")
    launcher = Launcher(tool, scratch)
    try:
        print("| input | command | time (s) | peak memory (MB) | exit status | message |")
        print("|---|---|---|---|---|---|")
        for number, (name, command, make) in enumerate(cases(scratch)):
            path = make if isinstance(make, str) else os.path.join(scratch, "input%02d.xml" % number)
            if path != make:
                with open(path, "w", encoding="latin-1") as out:
                    out.write(make())
            seconds, peak, status, message = launcher.run(command, path)
            message = message.replace(scratch, "$TMP").replace("|", "\\|")
            print("| %s | %s | %.2f | %.0f | %d | %s |" % (name, command, seconds, peak, status, message[:160]))
            sys.stdout.flush()
            if path != make:
                os.remove(path)
    finally:
        launcher.close()
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
