local root = {
	plistName = "default/jz_lanbs_default_top_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_default_top_2_01.png",
			posX = 26.50,
			posY = -46.50,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_top_2_02.png",
			posX = 26.50,
			posY = -46.50,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_top_2_03.png",
			posX = 26.50,
			posY = -46.50,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_top_2_04.png",
			posX = 26.50,
			posY = -46.50,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_default_top_2_05.png",
			posX = 19.03,
			posY = -33.43,
			scale = 0.90,
			rotation = 2.00
		},
		{
			frameName = "jz_lanbs_default_top_2_06.png",
			posX = 11.56,
			posY = -20.36,
			scale = 0.85,
			rotation = 4.00
		},
		{
			frameName = "jz_lanbs_default_top_2_07.png",
			posX = 4.09,
			posY = -7.29,
			scale = 0.90,
			rotation = 6.00
		},
		{
			frameName = "jz_lanbs_default_top_2_08.png",
			posX = 26.50,
			posY = -46.50,
			scale = 0.85,
			rotation = 0.00
		}
	}
}
return root