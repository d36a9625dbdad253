"""Writing and checking generated files against the committed ones."""
import difflib
import os
import sys


def _owned_files(root, owned):
    found = set()
    for folder in owned:
        for parent, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                found.add(os.path.normpath(os.path.relpath(os.path.join(parent, name), root)))
    return found


def write(files, root, owned):
    """Write files (path relative to root -> text); remove stale files in the owned folders."""
    wanted = {os.path.normpath(name) for name in files}
    for name in _owned_files(root, owned) - wanted:
        os.remove(os.path.join(root, name))
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def check(files, root, owned, tool):
    """Print what differs from the committed files; return the exit status."""
    stale = []
    for name, text in files.items():
        path = os.path.join(root, name)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        if current != text:
            stale.append(name)
            diff = difflib.unified_diff(current.splitlines(True), text.splitlines(True),
                                        f"committed/{name}", f"generated/{name}", n=1)
            sys.stdout.writelines(list(diff)[:40])
    extra = sorted(_owned_files(root, owned) - {os.path.normpath(name) for name in files})
    for name in extra:
        print(f"{name} is not produced by the generator")
    if stale or extra:
        print(f"{len(stale) + len(extra)} generated file(s) out of date: run tools/{tool}")
        return 1
    print(f"{len(files)} generated files up to date")
    return 0
