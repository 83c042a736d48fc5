(* Sample structure: a small queue and a word counter.
   (* Comments nest, *) but none continues onto the next line. *)
signature QUEUE =
sig
  type 'a queue
  exception Empty
  val empty : 'a queue
  val push : 'a * 'a queue -> 'a queue
  val pop : 'a queue -> 'a * 'a queue
  eqtype ''k key
end

structure Queue :> QUEUE =
struct
  type 'a queue = 'a list * 'a list
  type ''k key = ''k
  exception Empty

  val empty = ([], [])

  fun push (x, (front, back)) = (front, x :: back)

  fun pop ([], []) = raise Empty
    | pop ([], back) = pop (List.rev back, [])
    | pop (x :: front, back) = (x, (front, back))
end

datatype shape = Circle of real
               | Rect of {width : real, height : real}

fun area (Circle r) = 3.14159 * r * r
  | area (Rect {width, height, ...}) = width * height

local
  val limit = 0x7FFF
  val mask = 0wxFF
  val small = 1.5E~3
in
  fun clamp n = if n > limit then limit else if n < ~1 then ~1 else n
  fun low w = Word.andb (w, mask)
end

(* Characters and strings with escapes *)
val newline = #"\n"
val quote = #"\""
val letter = #"a"
val bell = #"\^G"
val greeting = "Hello, \"world\"\t!\065"
val broken = #"ab"
val oops = # 1

fun count words =
  let
    val table = ref []
    fun bump w =
      case List.find (fn (k, _) => k = w) (!table) of
          SOME (_, n) => n := !n + 1
        | NONE => table := (w, ref 1) :: !table
  in
    List.app bump words;
    List.map (fn (k, n) => (k, !n)) (!table)
  end
  handle Overflow => []

infix 6 ++
fun a ++ b = a @ b
val joined = [1, 2] ++ [3] andalso true orelse false

abstype counter = C of int ref
with
  fun make () = C (ref 0)
  fun tick (C r) = (r := !r + 1; !r)
end

val _ = while clamp 3 < 10 do print "tick\n"
val unfinished = "open string
(* unfinished comment
val after = op + (1, 2)
