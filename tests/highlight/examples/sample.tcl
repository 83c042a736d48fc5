#!/usr/bin/env wish
# Sample: a small address book window with a search entry.
# Every construct the Tcl/Tk highlighter knows appears below.

package require Tk 8.5
namespace eval ::book {
    variable entries [dict create]
    variable count 0
    variable ratio 1.5e3
}

proc ::book::add {name phone {email ""}} {
    variable entries
    variable count
    if {[string length $name] == 0} {
        error "name must not be empty"
    } elseif {[dict exists $entries $name]} {
        return -code error "\"$name\" is already in the book"
    }
    dict set entries $name [list $phone $email]
    incr count
    return $count
}

proc ::book::find {pattern} {
    variable entries
    set result {}
    foreach {name data} $entries {
        if {[string match -nocase *$pattern* $name]} {
            lappend result $name
        }
    }
    return [lsort -dictionary $result]
}

proc ::book::average {values} {
    set sum 0.0
    foreach v $values { set sum [expr {$sum + $v}] }
    # "/" divides here; it starts no comment
    return [expr {[llength $values] ? $sum / [llength $values] : 0}]
}

# The user interface
wm title . "Address book"
frame .top
label .top.l -text "Search:"
entry .top.e -textvariable ::book::pattern -width 30
button .top.b -text "Find" -command {
    .list delete 0 end
    foreach name [::book::find $::book::pattern] { .list insert end $name }
}
pack .top.l .top.e .top.b -side left -padx 4
listbox .list -height 12 -yscrollcommand {.sb set}
scrollbar .sb -command {.list yview}
pack .top -fill x
pack .list -side left -fill both -expand 1
pack .sb -side right -fill y

bind .top.e <Return> {.top.b invoke}
bind .list <Double-1> {
    set sel [.list curselection]
    if {$sel ne ""} { tk_messageBox -message [.list get $sel] }
}

# Load the book from a file
if {[catch {open [file join $env(HOME) book.txt] r} fh]} {
    puts stderr "cannot open: $fh"
} else {
    while {[gets $fh line] >= 0} {
        lassign [split $line \t] name phone email
        ::book::add $name $phone $email
    }
    close $fh
}

set total [::book::average {1 2 3.25 10}]
after 100 [list puts "total $total"] ;# report a little later
switch -glob -- $total {
    1* { puts one }
    default { puts other }
}
#* a hash before a star is no comment
set path /usr/share/book
set range 1..9
set unfinished "no closing quote
