"""What the tests of the bench scripts share: writing a small tab-separated
table with its header line."""


def write_table(path, columns, rows):
    with open(path, "w") as out:
        out.write("\t".join(columns) + "\n")
        for row in rows:
            out.write("\t".join(str(v) for v in row) + "\n")
