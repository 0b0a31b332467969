local root = {
	plistName = "xianxi/jz_lanbs_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_top_2_01.png",
			posX = 22.50,
			posY = -41.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_02.png",
			posX = 22.50,
			posY = -41.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_03.png",
			posX = 22.50,
			posY = -41.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_04.png",
			posX = 22.50,
			posY = -41.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_05.png",
			posX = 14.55,
			posY = -27.59,
			scale = 1.10,
			rotation = 2.12
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_06.png",
			posX = 6.60,
			posY = -13.68,
			scale = 1.10,
			rotation = 4.24
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_07.png",
			posX = -1.35,
			posY = 0.23,
			scale = 1.10,
			rotation = 6.36
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_08.png",
			posX = 22.50,
			posY = -41.50,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root