local root = {
	endX = -137.00,
	endY = 87.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -131.69,
			posY = 51.60,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -133.46,
			posY = 63.40,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.23,
			posY = 75.20,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 87.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 87.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 87.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 87.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 87.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 87.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root