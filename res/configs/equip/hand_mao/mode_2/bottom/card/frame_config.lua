local root = {
	endX = -36.00,
	endY = 120.00,
	endIdx = 6,
	fallingIdx = 3,
	frames = {
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -31.75,
			posY = 91.67,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -32.60,
			posY = 97.33,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -33.45,
			posY = 103.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -34.30,
			posY = 108.67,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -35.15,
			posY = 114.33,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -36.00,
			posY = 120.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -36.00,
			posY = 120.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -36.00,
			posY = 120.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root