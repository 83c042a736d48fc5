#!/usr/bin/awk -f
# Summarise a web server log: requests per status and the biggest responses.
# Usage: awk -f sample.awk access.log

BEGIN {
    FS = " "
    OFS = "\t"
    top_n = 5
    bytes_total = 0
    split("GET POST PUT DELETE", methods, " ")
    print "Reading", ARGV[1] > "/dev/stderr"
}

# Skip comment lines and empty lines
/^#/ || NF == 0 { next }

{
    status = $9
    size = ($10 == "-") ? 0 : $10 + 0
    count[status]++
    bytes_total += size
    method = substr($6, 2)
    if (!(method in seen)) {
        seen[method] = 1
        order[++n_methods] = method
    }
    if (size > biggest[top_n]) {
        insert(size, $7)
    }
    last_line = $0
    field_count = $NF
}

function insert(size, url,    i, j) {
    for (i = 1; i <= top_n; i++) {
        if (size > biggest[i]) {
            for (j = top_n; j > i; j--) {
                biggest[j] = biggest[j - 1]
                urls[j] = urls[j - 1]
            }
            biggest[i] = size
            urls[i] = url
            return
        }
    }
}

function human(n,    units, u) {
    u = 1
    split("B KB MB GB", units)
    while (n >= 1024 && u < 4) {
        n /= 1024
        u++
    }
    return sprintf("%.1f %s", n, units[u])
}

END {
    printf "%-8s %s\n", "status", "requests"
    for (s in count)
        printf "%-8s %d\n", s, count[s] | "sort -n"
    close("sort -n")
    print "total:", human(bytes_total), "in", NR, "records from", FILENAME
    for (i = 1; i <= top_n && biggest[i] > 0; i++)
        print i ".", urls[i], human(biggest[i])
    ratio = 1.5e3 / 0x10 + .25 - 3E-2
    msg = "say \"hi\" and \\"
    alt = 'single \' quote'
    gsub(/[ \t]+/, " ", msg); n = length(msg); print toupper(msg), tolower(alt), int(ratio)
    if (n > 0) exit 0; else exit 1
    x = $ 1 ~ ¬ "open string
}
