// Package tools reads the build settings.
package tools

import (
	"fmt"
	"strings"
)

/* Settings are read once;
   later changes need a restart. */
type Settings struct {
	Jobs  int    `json:"jobs"`
	Name  string `json:"name"`
	Ratio float64
}

const usage = `usage: tools [flags]
  -j jobs   number of jobs`

func (s *Settings) String() string {
	sep := '\t'
	quote := '\''
	return fmt.Sprintf("%d\t%q%c%c", s.Jobs, s.Name, sep, quote)
}

func parse(args []string) (*Settings, error) {
	s := &Settings{Jobs: 0x10, Ratio: 1.5e-3, Name: "def\"ault"}
	for i, a := range args {
		if strings.HasPrefix(a, "-j") && i < 1_000 {
			s.Jobs = len(a) * 2
		}
	}
	var x complex128 = 3i
	_ = x
	return s, nil
}
