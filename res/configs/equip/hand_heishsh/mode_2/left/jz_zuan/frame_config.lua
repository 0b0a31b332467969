local root = {
	plistName = "default/jz_zuan_default_left_2.plist",
	frames = {
		{
			frameName = "jz_zuan_default_left_2_01.png",
			posX = 31.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_2_02.png",
			posX = 31.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_2_03.png",
			posX = 31.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_2_04.png",
			posX = 21.86,
			posY = -29.46,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_2_05.png",
			posX = 28.87,
			posY = -33.15,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_2_06.png",
			posX = 3.58,
			posY = -42.38,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_2_07.png",
			posX = -5.56,
			posY = -48.84,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_left_2_08.png",
			posX = 31.00,
			posY = -23.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root