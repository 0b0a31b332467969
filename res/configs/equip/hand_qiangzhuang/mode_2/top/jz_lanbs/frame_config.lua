local root = {
	plistName = "xianxi/jz_lanbs_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_top_2_01.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_02.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_03.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_04.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_05.png",
			posX = 25.59,
			posY = -37.41,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_06.png",
			posX = 18.68,
			posY = -25.32,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_07.png",
			posX = 11.77,
			posY = -13.23,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_08.png",
			posX = 32.50,
			posY = -49.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root